#ifndef ROVEZIZI_CLI_REPORT_QUOTEADAPTER_H
#define ROVEZIZI_CLI_REPORT_QUOTEADAPTER_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "PriceReport.h"
#include "job/JobState.h"
#include "model/HwmaConfig.h"
#include "model/HwmaSystem.h"

namespace rovezizi {

// The price report's one door into the text quote code and the money rules:
// every call it makes into them passes here, so that moving that code means
// changing this file alone.

// `text` as a stored price: its yearly amount by the rule the totals use, and
// the unit letter that applied ("M" monthly, "A" or "Y" yearly, "" none).
ReportPrice reportPriceOf(std::string_view text);
// The same for a text whose yearly amount is known already.
ReportPrice reportPriceOf(std::string_view text, double yearly);
// The yearly amount of price text `text`, by the rule the totals use.
double yearlyPriceOf(std::string_view text);
// The unit letter of price text `text` that applied: 'M', 'A', 'Y', or '\0'
// for none.
char priceUnitOf(std::string_view text);

// The system number of a system heading of the quote; 0 for any other line.
std::uint32_t quoteSystemNumber(std::string_view line);

// What the placement gave for one system, as the report needs it.
struct QuotePlacement {
    std::string featureShows;  // what the feature line shows; empty: nothing
    std::string summaryShows;  // what the system's summary shows; empty: nothing
    bool written = false;      // a line of the quote shows the system
};

// A copy of the text quote, read as the update reads it, into which the
// report places the prices as the update would -- in memory only: nothing is
// ever written to a file.
class ReportQuote {
public:
    ReportQuote();
    ~ReportQuote();
    ReportQuote(const ReportQuote&) = delete;
    ReportQuote& operator=(const ReportQuote&) = delete;

    // Reads `fileName`. False, with the reason in `job`, when it cannot be
    // read.
    bool read(JobState& job, const std::string& fileName);

    // The quote's lines in the order and form the update writes them, each
    // followed by '\n', as read (before any price is placed).
    std::string text() const;

    // Learns how the quote writes amounts, with `config`'s country and
    // currency record (read before its first system). The update's failure
    // for a quote whose amounts cannot be read is kept (error()).
    void begin(const HwmaConfig& config);

    // Places the next system of the configuration, as the update does.
    QuotePlacement place(const HwmaSystem& system);

    // The overall summary's lines after the last of `systemCount` systems.
    void finish(std::size_t systemCount);

    // True once begin learnt how the quote writes amounts; false when its
    // amounts cannot be read.
    bool knowsNotation() const;
    // `value` as the quote writes amounts (once the notation is known).
    std::string quoteForm(double value) const;
    // The quote's decimal mark and group separator (after begin).
    std::string decimal() const;
    std::string thousand() const;

    // Why the update would fail on this quote and configuration; empty while
    // it would not.
    std::string error() const;
    // What the overall summary shows (after finish); empty: nothing.
    std::string summaryShows() const;
    // The systems the update counts as written.
    int systemsCounted() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace rovezizi

#endif
