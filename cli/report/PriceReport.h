#ifndef ROVEZIZI_CLI_REPORT_PRICEREPORT_H
#define ROVEZIZI_CLI_REPORT_PRICEREPORT_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rovezizi {

class HwmaSystem;

// A computed amount, and the text the quote shows for it when a quote was
// given (empty `shown` and `hasShown` false without one).
struct ReportAmount {
    double value = 0.0;
    std::string shown;
    bool hasShown = false;
};

// One price text as stored in the priced file and what it is worth a year.
struct ReportPrice {
    std::string text;     // as stored
    double yearly = 0.0;  // the yearly amount the totals use
    std::string unit;     // the unit letter that applied: "M", "A", "Y" or ""
};

// What the report shows of one feature of a product.
struct ReportFeature {
    std::string name;
    std::uint32_t quantity = 0;
    ReportPrice hwma;
    double total = 0.0;  // for the product's maintenance years
};

// What the report shows of one product.
struct ReportProduct {
    std::string name;  // the type-model
    std::uint32_t warranty = 0;
    std::uint32_t duration = 0;
    std::string offering;  // the maintenance service offering
    ReportPrice hwma;
    ReportPrice wsu;
    double hwmaTotal = 0.0;
    double wsuTotal = 0.0;
    std::vector<ReportFeature> features;
};

// A price that did not become an amount: an "NF", "NA" or "NO" answer, or a
// product or feature without a price text.
struct ReportException {
    std::string kind;     // "product" or "feature"
    std::string price;    // which price: "HWMA" or "WSU"
    std::string name;     // the product's type-model, or type-model "-" feature
    std::string code;     // "NF", "NA", "NO", or "" for no price text
    std::string meaning;  // "Not Found", "Not Available", "Not Offered", "No price text"
    std::string effect;   // what the quote shows for it
};

// A line of the quote that the job wrote: its number in the output (from 1)
// and its text.
struct WrittenLine {
    std::size_t number = 0;
    std::string text;
};

// What the price report says of one system.
struct ReportSystem {
    std::int32_t number = 0;
    std::string name;
    std::string description;
    std::string groupText;  // empty: no group record
    std::uint32_t quantity = 1;
    // "priced" (an amount), "not found" (an "NF" price) or "zero" (a total
    // of 0.0: the quote keeps its "N/C").
    std::string outcome;
    ReportAmount hwma;      // one copy
    ReportAmount wsu;       // one copy
    ReportAmount unit;      // hwma + wsu: the maintenance feature line
    ReportAmount extended;  // unit x quantity: the system's "Extended HWMA"
    // What the feature line and the system's summary show (with a quote).
    std::string featureShows;
    std::string summaryShows;
    // With a quote: whether the quote shows the system's feature line.
    bool inQuote = false;
    // The system as read, its products in file order (describeProduct says
    // what the report shows of each); valid while the sink has the system.
    const HwmaSystem* model = nullptr;
    std::vector<ReportException> exceptions;
    std::vector<WrittenLine> written;  // lines the job wrote for this system
};

// What the price report says of the whole order, before its systems.
struct ReportOrder {
    std::string pricedFile;
    std::string quoteFile;  // empty: no quote given
    std::string country;
    std::string pbCode;
    std::string language;
    std::string currency;  // of the currency record
    std::string decimal;
    std::string thousand;
    std::string quoteDecimal;  // as the quote writes its amounts
    std::string quoteThousand;
    std::string computedBy;  // the program whose code computed the report
    std::string jobLibrary;  // the library that ran the job; empty: none ran
};

// The order's totals, after its systems.
struct ReportSummary {
    std::size_t systems = 0;
    ReportAmount hwma;  // one copy of each system
    ReportAmount wsu;
    ReportAmount extended;             // the overall "Extended HWMA" amount
    std::string summaryShows;          // with a quote: what the overall summary shows
    int systemsCounted = 0;            // systems the update counts as written
    std::string quoteError;            // with a quote: why the update would fail
    std::vector<WrittenLine> written;  // lines the job wrote before any system
};

}  // namespace rovezizi

#endif
