// The price report for a person at a terminal: aligned tables.
#include <ostream>
#include <string>
#include <vector>

#include "ProductFacts.h"
#include "ReportText.h"
#include "ReportWriters.h"
#include "TextTable.h"
#include "model/HwmaSystem.h"

namespace rovezizi {
namespace {

// Inner quotes are not escaped, as this is for reading only. The quotes make empty or blank values
// visible: an empty country code prints as "".
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// An amount, with the quote's form beside it when there is a quote.
std::string amountText(const ReportAmount& amount) {
    // A value of 1234.5 shown in the quote as 1,234.50 gives "1234.5 (1,234.50)"; without a shown
    // form only the first part is printed.
    std::string out = decimalText(amount.value);
    if (amount.hasShown) out += " (" + amount.shown + ")";
    return out;
}

// The dash keeps the cell from being blank when there is no price text.
std::string priceText(const ReportPrice& price) {
    return price.text.empty() ? std::string("-") : price.text;
}

// Shared by the systems and the order's end. Without lines even the heading is left out, so
// reports not made around a job have no such section.
void writeWritten(std::ostream& out, const std::vector<WrittenLine>& lines) {
    if (lines.empty()) return;
    out << "  quote lines written:\n";
    for (const WrittenLine& line : lines) {
        out << "    line " << line.number << ": " << line.text << '\n';
    }
}

// Prints each part as soon as it is handed over and keeps nothing between calls, so the order of
// the calls is the order on the page. Only the tables of the current system are gathered before
// printing. The stream is held by reference and must outlive the writer.
class TextReport : public ReportSink {
public:
    explicit TextReport(std::ostream& out) : out_(out) {}

    void begin(const ReportOrder& order) override {
        out_ << "Price report of " << order.pricedFile;
        if (!order.quoteFile.empty()) out_ << " with the quote " << order.quoteFile;
        out_ << "\n  computed by " << order.computedBy;
        if (!order.jobLibrary.empty()) out_ << "; the job ran in " << order.jobLibrary;
        out_ << "\n  country " << quoted(order.country) << ", PB code " << quoted(order.pbCode)
             << ", language " << quoted(order.language) << "\n  currency record: symbol "
             << quoted(order.currency) << ", decimal " << quoted(order.decimal) << ", thousands "
             << quoted(order.thousand) << '\n';
        // The separators above come from the currency record; these are the quote's own and have a
        // meaning only when a quote was given.
        if (!order.quoteFile.empty()) {
            out_ << "  the quote writes amounts with decimal " << quoted(order.quoteDecimal)
                 << ", thousands " << quoted(order.quoteThousand) << '\n';
        }
    }

    // The steps print straight to the stream, so their order here fixes the layout: heading,
    // totals, products and features, exceptions, written lines.
    void system(const ReportSystem& system) override {
        writeHeading(system);
        writeTotals(system);
        writeProductsAndFeatures(system);
        writeExceptions(system);
        writeWritten(out_, system.written);
    }

    void end(const ReportSummary& summary) override {
        out_ << "\nOrder: " << summary.systems << " system" << (summary.systems == 1 ? "" : "s")
             << ", " << summary.systemsCounted << " counted as written\n";
        // Headers, flags and the cells of each added row go together by position, so a new column
        // needs an entry in all three.
        TextTable totals({"", "HWMA", "WSU", "Extended HWMA"}, {false, true, true, true});
        totals.add({"totals", amountText(summary.hwma), amountText(summary.wsu),
                    amountText(summary.extended)});
        totals.write(out_, "  ");
        if (!summary.summaryShows.empty()) {
            out_ << "  the overall summary shows " << quoted(summary.summaryShows) << '\n';
        }
        // An error of the update does not stop the report: the totals are printed first and the
        // reason follows them.
        if (!summary.quoteError.empty()) {
            out_ << "  the update fails on this quote: " << summary.quoteError << '\n';
        }
        writeWritten(out_, summary.written);
    }

private:
    // Starts with a blank line, which separates the system from the order's head or from the
    // system before it. The description and the group are left out when empty.
    void writeHeading(const ReportSystem& system) {
        out_ << "\nSystem " << system.number << "  " << system.name;
        if (!system.description.empty()) out_ << "  " << quoted(system.description);
        out_ << "\n  quantity " << system.quantity;
        if (!system.groupText.empty()) out_ << " (group " << quoted(system.groupText) << ")";
        out_ << "; " << outcomeText(system) << '\n';
    }

    // The system's totals, and what the quote shows of them when there is a
    // quote.
    void writeTotals(const ReportSystem& system) {
        TextTable totals({"", "HWMA", "WSU", "unit total", "extended"},
                         {false, true, true, true, true});
        totals.add({"totals", amountText(system.hwma), amountText(system.wsu),
                    amountText(system.unit), amountText(system.extended)});
        totals.write(out_, "  ");
        // The unit total's shown form serves as the sign that there are quote figures for this
        // system.
        if (system.unit.hasShown) {
            out_ << "  the quote shows: feature line "
                 << (system.featureShows.empty() ? std::string("unchanged")
                                                 : quoted(system.featureShows))
                 << ", system summary "
                 << (system.summaryShows.empty() ? std::string("unchanged")
                                                 : quoted(system.summaryShows))
                 << '\n';
        }
    }

    // A table of the system's products and one of their features; an empty
    // table is left out.
    void writeProductsAndFeatures(const ReportSystem& system) {
        TextTable products({"product", "warranty", "duration", "offering", "HWMA price", "per year",
                            "WSU price", "per year", "HWMA total", "WSU total"},
                           {false, true, true, false, false, true, false, true, true, true});
        TextTable features({"feature", "of product", "qty", "price", "per year", "total"},
                           {false, false, true, false, true, true});
        // The model is used without a null check, so the system handed in must have one for the
        // length of this call.
        for (const HwmaProduct& item : system.model->products()) {
            // The printed figures come from describeProduct, worked out afresh for each product,
            // and not from totals stored in the system.
            const ReportProduct product = describeProduct(item);
            products.add(
                {product.name, std::to_string(product.warranty), std::to_string(product.duration),
                 product.offering, priceText(product.hwma) + unitNote(product.hwma),
                 decimalText(product.hwma.yearly), priceText(product.wsu) + unitNote(product.wsu),
                 decimalText(product.wsu.yearly), decimalText(product.hwmaTotal),
                 decimalText(product.wsuTotal)});
            // Features of all products go into one table, so each row repeats the product name to
            // show where it belongs. A product with two features adds one row above and two here.
            for (const ReportFeature& feature : product.features) {
                features.add({feature.name, product.name, std::to_string(feature.quantity),
                              priceText(feature.hwma) + unitNote(feature.hwma),
                              decimalText(feature.hwma.yearly), decimalText(feature.total)});
            }
        }
        if (!products.empty()) {
            out_ << '\n';
            products.write(out_, "  ");
        }
        if (!features.empty()) {
            out_ << '\n';
            features.write(out_, "  ");
        }
    }

    void writeExceptions(const ReportSystem& system) {
        if (system.exceptions.empty()) return;
        out_ << "\n  pricing exceptions:\n";
        TextTable exceptions({"", "name", "price", "answer", "what the quote shows"},
                             {false, false, false, false, false});
        // An exception without a code prints none unquoted, while a code made of blanks appears in
        // quotes and can be told from it.
        for (const ReportException& item : system.exceptions) {
            exceptions.add(
                {item.kind, item.name, item.price,
                 (item.code.empty() ? std::string("none") : quoted(item.code)) + " " + item.meaning,
                 item.effect});
        }
        exceptions.write(out_, "  ");
    }

    // Turns the outcome word into a phrase for the heading. Any word other than the two tested
    // here reads as priced, so a new outcome needs its own branch.
    static std::string outcomeText(const ReportSystem& system) {
        if (system.outcome == "not found") return "a price was not found";
        if (system.outcome == "zero") return "total 0: the quote keeps its \"N/C\"";
        return "priced";
    }

    // The unit letter's meaning after a price, when it changes the amount.
    static std::string unitNote(const ReportPrice& price) {
        // Only the unit "M" gets a note; any other unit, or an empty one, adds nothing to the
        // price cell.
        return price.unit == "M" ? " (monthly)" : std::string();
    }

    std::ostream& out_;
};

}  // namespace

// Gives the writer as a ReportSink, since the class itself is visible only in this file. The
// caller keeps `out` alive while the sink is in use.
std::unique_ptr<ReportSink> textReportWriter(std::ostream& out) {
    return std::make_unique<TextReport>(out);
}

}  // namespace rovezizi
