#include "money/AmountNotation.h"

#include <cstddef>
#include <string_view>

#include "money/AmountMarks.h"
#include "money/MoneyAmount.h"

namespace rovezizi {

std::string formatInNotation(double value, const AmountNotation& notation) {
    if (!notation.indian) return formatAmount(value, notation.decimal, notation.thousand, 2);
    const std::string plain = formatAmount(value, notation.decimal, std::string(), 2);
    const std::size_t digitsBegin = plain.front() == '-' ? 1 : 0;
    std::size_t digitsEnd = digitsBegin;
    while (digitsEnd < plain.size() && isLatinDigit(plain[digitsEnd])) ++digitsEnd;
    const std::string_view digits(plain.data() + digitsBegin, digitsEnd - digitsBegin);
    std::string grouped(plain, 0, digitsBegin);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::size_t fromRight = digits.size() - i;
        if (i > 0 && (fromRight == 3 || (fromRight > 3 && (fromRight - 3) % 2 == 0))) {
            grouped += notation.thousand;
        }
        grouped += digits[i];
    }
    return grouped + plain.substr(digitsEnd);
}

}  // namespace rovezizi
