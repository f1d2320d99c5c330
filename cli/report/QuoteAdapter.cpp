/*
 * Forwards the report's requests to the price rules and to a quote held in memory. A ReportQuote
 * is used in order: read, begin, place for each system, finish. These steps share one placer, made
 * by begin, and one error text; the first failure is kept there and turns later placing and
 * finishing into no-ops. The getters that ask the placer give empty, false or 0 until it exists.
 */
#include "QuoteAdapter.h"

#include <optional>
#include <sstream>

#include "job/ErrorTexts.h"
#include "money/PriceValue.h"
#include "quote/PricePlacement.h"
#include "quote/QuoteLineKinds.h"
#include "quote/QuoteNotation.h"
#include "quote/TXT_Config.h"
#include "quote/TextQuoteReader.h"

namespace rovezizi {

ReportPrice reportPriceOf(std::string_view text) {
    return reportPriceOf(text, yearlyPriceOf(text));
}

ReportPrice reportPriceOf(std::string_view text, double yearly) {
    ReportPrice price;
    price.text = std::string(text);
    price.yearly = yearly;
    const char unit = priceUnitOf(text);
    if (unit != 0) price.unit = std::string(1, unit);
    return price;
}

double yearlyPriceOf(std::string_view text) {
    return priceValue(text);
}

char priceUnitOf(std::string_view text) {
    // The letter that weighs most in the price value rule: M, then A, then Y.
    char unit = 0;
    // M replaces whatever was found, A replaces a Y, and Y counts only while nothing was found, so
    // the order in the text does not matter: "yam" goes Y, A, M, and "may" stays at M.
    for (const char c : text) {
        const char upper = c == 'm' ? 'M' : c == 'a' ? 'A' : c == 'y' ? 'Y' : c;
        if (upper == 'M' || (upper == 'A' && unit != 'M') || (upper == 'Y' && unit == 0)) {
            unit = upper;
        }
    }
    return unit;
}

std::uint32_t quoteSystemNumber(std::string_view line) {
    return systemHeadingNumber(line);
}

struct ReportQuote::Parts {
    TXT_Config quote;
    std::optional<PricePlacer> placer;
    std::string error;
};

ReportQuote::ReportQuote() : parts_(std::make_unique<Parts>()) {}
// Defined here, where Parts is complete, as the unique_ptr needs that to delete it.
ReportQuote::~ReportQuote() = default;

bool ReportQuote::read(JobState& job, const std::string& fileName) {
    return readTextQuote(job, parts_->quote, fileName.c_str());
}

std::string ReportQuote::text() const {
    std::ostringstream out;
    parts_->quote.writeTextQuote(out);
    return out.str();
}

void ReportQuote::begin(const HwmaConfig& config) {
    // A second call changes nothing, whether the first made a placer or kept an error.
    if (parts_->placer || !parts_->error.empty()) return;
    if (!showsReadableAmounts(parts_->quote)) {
        parts_->error = errors::kNoPricesInQuote;
        return;
    }
    parts_->placer.emplace(parts_->quote, config);
    // The placer stays even when its status is a failure, so place and finish must test the error
    // text as well as the placer.
    parts_->error = parts_->placer->status().text();
}

QuotePlacement ReportQuote::place(const HwmaSystem& system) {
    QuotePlacement placement;
    if (!parts_->placer || !parts_->error.empty()) return placement;
    SystemPlacement done;
    const Status status = parts_->placer->place(system, &done);
    parts_->error = status.text();
    if (!status.ok()) return placement;
    placement.written = done.written;
    if (done.written) {
        placement.featureShows = done.featureText;
        placement.summaryShows = done.extendedText;
    }
    return placement;
}

void ReportQuote::finish(std::size_t systemCount) {
    if (!parts_->placer || !parts_->error.empty()) return;
    parts_->error = parts_->placer->finish(systemCount).text();
    // Looked at only when the placer's own finish gave no error; an order with no updated system
    // gets the zero-total text even if nothing was placed either.
    if (parts_->error.empty() && parts_->placer->updatedSystems() == 0) {
        parts_->error = errors::kZeroTotal;
    } else if (parts_->error.empty() && !parts_->placer->placedAny()) {
        parts_->error = errors::kNothingPlaced;
    }
}

bool ReportQuote::knowsNotation() const {
    // Does not look at the error text, so a failure kept from a placement does not by itself hide
    // the quote form of the amounts.
    return parts_->placer && parts_->placer->formStatus().ok();
}

std::string ReportQuote::quoteForm(double value) const {
    return parts_->placer ? parts_->placer->quoteForm(value) : std::string();
}

std::string ReportQuote::decimal() const {
    return parts_->placer ? parts_->placer->form().notation.decimal : std::string();
}

std::string ReportQuote::thousand() const {
    return parts_->placer ? parts_->placer->form().notation.thousand : std::string();
}

std::string ReportQuote::error() const {
    return parts_->error;
}

std::string ReportQuote::summaryShows() const {
    return parts_->placer ? parts_->placer->summaryText() : std::string();
}

int ReportQuote::systemsCounted() const {
    return parts_->placer ? parts_->placer->updatedSystems() : 0;
}

}  // namespace rovezizi
