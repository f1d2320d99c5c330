#include "quote/TXT_Config.h"

#include <utility>

#include "quote/PriceLineScan.h"
#include "quote/QuoteLineKinds.h"

namespace rovezizi {

TXT_Config::TXT_Config() : HwmaItem(0, 1, std::string(), std::string()) {}

void TXT_Config::addLine(std::string_view line) {
    const std::uint32_t number = systemHeadingNumber(line);
    if (number != 0) currentSystem = number;
    if (currentSystem == 0) {
        summaries.push_back(line);
        return;
    }
    if (systems_.empty()) {
        PriceLayout layout = scanPriceLine(summaries, true);
        currency = std::move(layout.currency);
        thousand = std::move(layout.thousand);
        decimal = std::move(layout.decimal);
        summaries.shrink();
    }
    TXT_System& system = findOrAddSystem(currentSystem);
    // A system's summary lines come before its first detail heading.
    if (system.rest.empty() && !isDetailHeading(line)) {
        system.totals.push_back(line);
    } else {
        system.rest.push_back(line);
    }
}

TXT_System& TXT_Config::findOrAddSystem(std::uint32_t number) {
    const auto found = byNumber_.find(number);
    if (found != byNumber_.end()) return *found->second;
    // The quote lists its systems one after the other: the one before gives
    // back its spare room, once, as the next one starts.
    if (!systems_.empty()) {
        systems_.back()->totals.shrink();
        systems_.back()->rest.shrink();
    }
    systems_.push_back(std::make_unique<TXT_System>(number));
    byNumber_.emplace(number, systems_.back().get());
    return *systems_.back();
}

void TXT_Config::setCountry(const std::string& code) {
    country = code;
    if (countryFixesNotation()) {
        decimal.clear();
        thousand = ".";
    }
}

bool TXT_Config::countryFixesNotation() const {
    return country.find("SE") != std::string::npos;
}

bool TXT_Config::hasNotFoundPrices() const {
    for (const auto& system : systems_) {
        bool inSection = false;
        for (const std::string_view line : system->rest) {
            inSection = inSection || isServiceStart(line);
            if (inSection && line.find("Not found") != std::string_view::npos) return true;
        }
    }
    return false;
}

bool TXT_Config::writeTextQuote(std::ostream& out) const {
    if (!summaries.writeTo(out)) return false;
    for (const auto& system : systems_) {
        if (!system->totals.writeTo(out) || !system->rest.writeTo(out)) return false;
    }
    return true;
}

}  // namespace rovezizi
