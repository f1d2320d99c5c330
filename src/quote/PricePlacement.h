#ifndef ROVEZIZI_QUOTE_PRICEPLACEMENT_H
#define ROVEZIZI_QUOTE_PRICEPLACEMENT_H

#include <cstddef>
#include <string>

#include "model/HwmaConfig.h"
#include "model/SystemTotals.h"
#include "platform/Status.h"
#include "quote/QuoteNotation.h"
#include "quote/TXT_Config.h"

namespace rovezizi {

// What the placement did for one system.
struct SystemPlacement {
    SystemTotals totals;
    // What its maintenance feature line shows: the unit total in the quote's
    // form, or "Not Found"; empty for a skipped system (no amount).
    std::string featureText;
    // What its own summary gets in a quote of several systems: the extended
    // total in the quote's form, or "No Price"; empty when it gets nothing
    // (a skipped system, one the quote does not show, an extended total of
    // 0.0).
    std::string extendedText;
    // A line of the quote got `featureText`: false for a skipped system and
    // for one the quote does not show.
    bool written = false;
};

// Places the prices of a priced configuration into a text quote, system by
// system in file order, as the update job does: each system's maintenance
// feature line, then (in a quote of several systems) its summary's
// "Extended HWMA" lines, and at the end the overall summary's. The systems
// may be handed over one at a time as a reading completes them: a system's
// own summary lines wait until a second system shows that the quote has
// several. Stops at the first failure, which every later call gives back.
// Writes no file and no log line.
class PricePlacer {
public:
    // Takes `config`'s country into `quote` and learns how the quote writes
    // its amounts; a failure is kept (status()).
    PricePlacer(TXT_Config& quote, const HwmaConfig& config);

    // The first failure so far; ok while every step succeeded.
    const Status& status() const { return status_; }
    // Whether the quote's notation was learnt: a failure here stops
    // everything before the first system.
    const Status& formStatus() const { return formStatus_; }

    // Places one system (the next in file order); `placement`, when given,
    // gets what was done.
    Status place(const HwmaSystem& system, SystemPlacement* placement = nullptr);

    // Writes the overall summary's lines after the last of `systemCount`
    // systems was placed: "No Price" when a system or the quote itself shows
    // a price not found, else the sum of the written systems' extended
    // totals when it is not 0.0.
    Status finish(std::size_t systemCount);

    // The systems counted as written: those with an amount or "Not Found",
    // whether the quote shows them or not.
    int updatedSystems() const { return updatedSystems_; }
    // True once any line of the quote changed.
    bool placedAny() const { return placedAny_; }
    // The overall summary got "No Price" (finish).
    bool summaryShowsNoPrice() const { return summaryNoPrice_; }
    // What finish wrote into the overall summary; empty when nothing.
    const std::string& summaryText() const { return summaryText_; }
    const OrderSum& orderSum() const { return sum_; }

    // `value` as the quote writes an amount.
    std::string quoteForm(double value) const;
    // `value` as the quote writes it on a feature line: without its
    // currency, which the line's other words stand for.
    std::string featureForm(double value) const;
    // How the quote writes its amounts.
    const QuoteForm& form() const { return form_; }

private:
    // Keeps the first failure; gives the kept status, which callers may
    // pass on or leave to status().
    const Status& keep(Status status);
    // The "Extended HWMA" lines of system `number`'s own summary; gives the
    // kept status.
    const Status& placeSystemTotals(std::uint32_t number, const std::string& text);

    TXT_Config& quote_;
    QuoteForm form_;
    Status formStatus_;
    Status status_;
    OrderSum sum_;
    int updatedSystems_ = 0;
    bool placedAny_ = false;
    bool summaryNoPrice_ = false;
    std::string summaryText_;
    std::size_t systemsPlaced_ = 0;
    // The first system's summary lines, waiting for a second system.
    bool firstTotalsPending_ = false;
    std::uint32_t firstNumber_ = 0;
    std::string firstTotalsText_;
};

}  // namespace rovezizi

#endif
