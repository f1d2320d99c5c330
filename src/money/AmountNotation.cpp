#include "money/AmountNotation.h"

#include <cstddef>
#include <string_view>

#include "money/AmountMarks.h"
#include "money/MoneyAmount.h"

namespace rovezizi {

namespace {

// True before the digit that has `fromRight` digits from it to the end of
// the integer part, itself included.
bool groupStartsAt(std::size_t fromRight, bool indian) {
    if (!indian) return fromRight % 3 == 0;
    return fromRight == 3 || (fromRight > 3 && (fromRight - 3) % 2 == 0);
}

// The digits of `magnitude` (not negative) with their groups and decimals.
std::string digitsOf(double magnitude, const AmountNotation& notation) {
    const std::string plain =
        formatAmount(magnitude, notation.decimal, std::string(), notation.decimals);
    std::size_t digitsEnd = 0;
    while (digitsEnd < plain.size() && isLatinDigit(plain[digitsEnd])) ++digitsEnd;
    const std::string_view digits(plain.data(), digitsEnd);
    const bool grouped = !(notation.groupsFromFive && digits.size() <= 4);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (grouped && i > 0 && groupStartsAt(digits.size() - i, notation.indian)) {
            text += notation.thousand;
        }
        text += digits[i];
    }
    return inScript(text + plain.substr(digitsEnd), notation.digitZero);
}

// `digits` between the affixes `affixes` gives for the sign of `value`.
template <typename Affix>
std::string withAffixes(double value, const AmountNotation& notation, Affix affix) {
    const bool negative = value < 0.0;
    const std::string digits = digitsOf(negative ? -value : value, notation);
    if (!negative) return affix(notation.positive.before) + digits + affix(notation.positive.after);
    if (notation.negativeModel) {
        return affix(notation.negative.before) + digits + affix(notation.negative.after);
    }
    return "-" + affix(notation.positive.before) + digits + affix(notation.positive.after);
}

}  // namespace

std::string formatInNotation(double value, const AmountNotation& notation) {
    return withAffixes(value, notation, [](const std::string& text) { return text; });
}

std::string formatWithoutCurrency(double value, const AmountNotation& notation) {
    return withAffixes(value, notation, [](const std::string& text) { return signMarksOf(text); });
}

}  // namespace rovezizi
