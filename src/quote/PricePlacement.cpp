/*
 * Writes computed prices into a text quote held in memory. The constructor learns the quote's
 * notation, place() then takes the systems one by one, and finish() closes with the overall
 * summary, drawn from the sum that place() builds up. Once status_ holds a failure, place() and
 * finish() return it before they touch the quote.
 */
#include "quote/PricePlacement.h"

#include <utility>

#include "quote/FeaturePrice.h"
#include "quote/ServiceTotals.h"

namespace rovezizi {
namespace {

constexpr const char* kNotFoundText = "Not Found";
constexpr const char* kNoPriceText = "No Price";

}  // namespace

PricePlacer::PricePlacer(TXT_Config& quote, const HwmaConfig& config) : quote_(quote) {
    quote_.setCountry(config.country);
    Result<QuoteForm> learnt = quoteFormOf(quote_, {config.thousand, config.decimal});
    form_ = std::move(learnt.value);
    // Copied before the move below takes the status away.
    formStatus_ = learnt.status;
    keep(std::move(learnt.status));
}

// The result speaks for the whole run: after an earlier failure it is not ok, even when `status`
// is.
const Status& PricePlacer::keep(Status status) {
    if (status_.ok()) status_ = std::move(status);
    return status_;
}

std::string PricePlacer::quoteForm(double value) const {
    return formatInNotation(value, form_.notation);
}

std::string PricePlacer::featureForm(double value) const {
    return formatWithoutCurrency(value, form_.notation);
}

const Status& PricePlacer::placeSystemTotals(std::uint32_t number, const std::string& text) {
    return keep(setServiceTotals(quote_.findOrAddSystem(number).totals, text, form_.count));
}

// An early return leaves `*placement` as the caller had it.
Status PricePlacer::place(const HwmaSystem& system, SystemPlacement* placement) {
    if (!status_.ok()) return status_;
    // Skipped systems count too, so a value of 1 below means first in the file, not first written.
    ++systemsPlaced_;
    // A second system shows that the quote has several: the first one's
    // summary lines, held back until now, go in before anything of this one.
    if (firstTotalsPending_) {
        firstTotalsPending_ = false;
        if (!placeSystemTotals(firstNumber_, firstTotalsText_).ok()) return status_;
    }

    SystemPlacement done;
    done.totals = systemTotalsOf(system);
    const auto number = static_cast<std::uint32_t>(system.id());
    if (!done.totals.skipped()) {
        ++updatedSystems_;
        const bool notFound = done.totals.showsNotFound();
        done.featureText = notFound ? kNotFoundText : featureForm(done.totals.unit);
        const Result<bool> placed = setFeaturePrice(quote_, number, system.maintenanceFeature(),
                                                    done.featureText, form_.count);
        keep(placed.status);
        // Ok with a value of false is no failure: the quote just does not show this system.
        done.written = placed.ok() && placed.value;
        if (done.written) placedAny_ = true;
        // A system whose extended total is 0.0 (quantity 0) gets no summary
        // lines of its own.
        const bool summaryLines = notFound || done.totals.extended != 0.0;
        if (done.written && summaryLines) {
            done.extendedText = notFound ? kNoPriceText : quoteForm(done.totals.extended);
            if (systemsPlaced_ == 1) {
                firstTotalsPending_ = true;
                firstNumber_ = number;
                firstTotalsText_ = done.extendedText;
            } else {
                placeSystemTotals(number, done.extendedText);
            }
        }
    }
    // Must come before the move below, which empties `done`.
    sum_.add(done.totals, done.written);
    if (placement != nullptr) *placement = std::move(done);
    return status_;
}

Status PricePlacer::finish(std::size_t systemCount) {
    if (!status_.ok()) return status_;
    if (firstTotalsPending_) {
        firstTotalsPending_ = false;
        // Still pending here means no second system was placed; with a count of 1 the held text is
        // dropped.
        if (systemCount > 1 && !placeSystemTotals(firstNumber_, firstTotalsText_).ok()) {
            return status_;
        }
    }
    // A missing price outranks the sum: 100.0 plus a system not found gives "No Price", not 100.
    if (sum_.notFound() || quote_.hasNotFoundPrices()) {
        summaryNoPrice_ = true;
        summaryText_ = kNoPriceText;
    } else if (sum_.extended() != 0.0) {
        summaryText_ = quoteForm(sum_.extended());
    } else {
        return status_;
    }
    const Status status = setServiceTotals(quote_.summaries, summaryText_, form_.count);
    if (status.ok()) placedAny_ = true;
    return keep(status);
}

}  // namespace rovezizi
