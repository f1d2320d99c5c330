#include "pricing/CurrencyText.h"

#include <cstddef>

#include "records/TextRecord.h"

namespace rovezizi {

namespace {

constexpr std::string_view kCurrencyKey = "currency=";
constexpr std::string_view kThousandKey = "^thousend=";
constexpr std::string_view kDecimalKey = "^decimal=";

}  // namespace

std::string currencyText(std::string_view symbol, std::string_view thousand,
                         std::string_view decimal) {
    std::string text(kCurrencyKey);
    text += symbol;
    text += kThousandKey;
    text += thousand;
    text += kDecimalKey;
    text += decimal;
    text += '^';
    return text;
}

bool isCurrencyTextRecord(const ConfigRecord& record) {
    if (TextRecord::tagViewOf(record) != "EMA") return false;
    std::string_view text = TextRecord::contentViewOf(record);
    // A line end of another platform may have stayed on the line.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
    if (text.substr(0, kCurrencyKey.size()) != kCurrencyKey || text.empty() || text.back() != '^') {
        return false;
    }
    const std::size_t thousand = text.find(kThousandKey, kCurrencyKey.size());
    if (thousand == std::string_view::npos) return false;
    const std::size_t decimal = text.find(kDecimalKey, thousand + kThousandKey.size());
    return decimal != std::string_view::npos && decimal + kDecimalKey.size() <= text.size() - 1;
}

}  // namespace rovezizi
