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

}  // namespace

std::string formatInNotation(double value, const AmountNotation& notation) {
    const std::string plain =
        formatAmount(value, notation.decimal, std::string(), notation.decimals);
    const std::size_t digitsBegin = plain.front() == '-' ? 1 : 0;
    std::size_t digitsEnd = digitsBegin;
    while (digitsEnd < plain.size() && isLatinDigit(plain[digitsEnd])) ++digitsEnd;
    const std::string_view digits(plain.data() + digitsBegin, digitsEnd - digitsBegin);
    const bool grouped = !(notation.groupsFromFive && digits.size() <= 4);
    std::string text(plain, 0, digitsBegin);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (grouped && i > 0 && groupStartsAt(digits.size() - i, notation.indian)) {
            text += notation.thousand;
        }
        text += digits[i];
    }
    return text + plain.substr(digitsEnd);
}

}  // namespace rovezizi
