#include "quote/TXT_Config.h"

#include <utility>

#include "quote/PriceLineScan.h"
#include "quote/QuoteLineKinds.h"

namespace rovezizi {

namespace {

bool writeLines(std::ostream& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        out.put('\n');
        out.flush();
        if (!out) return false;
    }
    return true;
}

}  // namespace

TXT_Config::TXT_Config() : HwmaItem(0, 1, std::string(), std::string()) {}

void TXT_Config::addLine(const std::string& line) {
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
    systems_.push_back(std::make_unique<TXT_System>(number));
    byNumber_.emplace(number, systems_.back().get());
    return *systems_.back();
}

void TXT_Config::setCountry(const std::string& code) {
    country = code;
    if (country.find("SE") != std::string::npos) {
        decimal.clear();
        thousand = ".";
    }
}

bool TXT_Config::hasNotFoundPrices() const {
    for (const auto& system : systems_) {
        bool inSection = false;
        for (const std::string& line : system->rest) {
            inSection = inSection || isServiceStart(line);
            if (inSection && line.find("Not found") != std::string::npos) return true;
        }
    }
    return false;
}

bool TXT_Config::writeTextQuote(std::ostream& out) const {
    if (!writeLines(out, summaries)) return false;
    for (const auto& system : systems_) {
        if (!writeLines(out, system->totals) || !writeLines(out, system->rest)) return false;
    }
    return true;
}

}  // namespace rovezizi
