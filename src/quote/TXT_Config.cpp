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
    // Lines come system by system: the one routed to last is found again
    // without a lookup.
    const bool sameSystem =
        routedIndex_ < systems_.size() &&
        static_cast<std::uint32_t>(systems_[routedIndex_]->id()) == currentSystem;
    if (!sameSystem) routedIndex_ = indexOf(currentSystem);
    TXT_System& system = *systems_[routedIndex_];
    // A system's summary lines come before its first detail heading, which
    // is a system heading.
    if (system.rest.empty() && !(number != 0 && isDetailHeading(line))) {
        system.totals.push_back(line);
    } else {
        system.rest.push_back(line);
    }
}

TXT_System& TXT_Config::findOrAddSystem(std::uint32_t number) {
    return *systems_[indexOf(number)];
}

std::size_t TXT_Config::indexOf(std::uint32_t number) {
    const auto found = byNumber_.find(number);
    if (found != byNumber_.end()) return found->second;
    auto added = std::make_unique<TXT_System>(number);
    // The quote lists its systems one after the other: the one before gives
    // back its spare room, once, as the next one starts, and the next one,
    // most likely of its size, takes that much room at once.
    if (!systems_.empty()) {
        TXT_System& before = *systems_.back();
        before.totals.shrink();
        before.rest.shrink();
        added->totals.reserveLike(before.totals);
        added->rest.reserveLike(before.rest);
    }
    systems_.push_back(std::move(added));
    byNumber_.emplace(number, systems_.size() - 1);
    return systems_.size() - 1;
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
