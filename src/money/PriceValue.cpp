#include "money/PriceValue.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "money/NumberText.h"

namespace rovezizi {

namespace {

char upperUnit(char c) {
    return c == 'y' || c == 'm' || c == 'a' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Room for every price text the price service writes; a longer one is
// copied to the heap.
constexpr std::size_t kShortPrice = 64;

// `text` with its unit letters in upper case and every `unit` dropped, in
// `room` when it fits there, else in `spill`.
std::string_view withoutUnit(std::string_view text, char unit, char* room, std::string& spill) {
    char* out = room;
    if (text.size() > kShortPrice) {
        spill.resize(text.size());
        out = spill.data();
    }
    std::size_t length = 0;
    for (const char c : text) {
        const char upper = upperUnit(c);
        if (upper != unit) out[length++] = upper;
    }
    return std::string_view(out, length);
}

// The number of `text` once every `unit` is dropped. The usual price text
// ends in its unit letter: the number before it is read in place.
double numberWithoutUnit(std::string_view text, char unit) {
    std::size_t end = text.size();
    while (end > 0 && upperUnit(text[end - 1]) == unit) --end;
    const std::string_view head = text.substr(0, end);
    bool unitInside = false;
    for (const char c : head) unitInside = unitInside || upperUnit(c) == unit;
    if (!unitInside) return decimalValue(head);
    char room[kShortPrice];
    std::string spill;
    return decimalValue(withoutUnit(text, unit, room, spill));
}

}  // namespace

bool plainPriceValue(std::string_view text, double& value) {
    if (text.empty()) return false;
    const char unit = upperUnit(text.back());
    const bool unitAtEnd = unit == 'M' || unit == 'A' || unit == 'Y';
    double plain = 0.0;
    if (!exactPlainDecimal(unitAtEnd ? text.substr(0, text.size() - 1) : text, plain)) return false;
    value = unit == 'M' ? plain * 12.0 : plain;
    return true;
}

double priceValue(std::string_view text) {
    // The usual price text is read in one pass.
    double plain = 0.0;
    if (plainPriceValue(text, plain)) return plain;
    bool monthly = false;
    bool annual = false;
    bool yearly = false;
    for (const char c : text) {
        const char upper = upperUnit(c);
        monthly = monthly || upper == 'M';
        annual = annual || upper == 'A';
        yearly = yearly || upper == 'Y';
    }
    // Most price texts carry no unit letter: nothing to drop.
    if (!monthly && !annual && !yearly) return decimalValue(text);
    const char unit = monthly ? 'M' : annual ? 'A' : 'Y';
    const double value = numberWithoutUnit(text, unit);
    if (!monthly) return value;
    const double twelveMonths = value * 12.0;
    return std::isfinite(twelveMonths) ? twelveMonths : 0.0;
}

}  // namespace rovezizi
