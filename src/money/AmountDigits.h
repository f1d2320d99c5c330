#ifndef ROVEZIZI_MONEY_AMOUNTDIGITS_H
#define ROVEZIZI_MONEY_AMOUNTDIGITS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "money/DigitScripts.h"

namespace rovezizi {

// The digits of a printed amount and the marks between them.
struct AmountDigits {
    // Byte offsets: the amount from its first to just after its last digit.
    std::size_t begin = 0;
    std::size_t end = 0;
    // The bytes between digit groups; empty when the amount shows none.
    std::string groupMark;
    // "." or ","; empty when the amount shows no decimals.
    std::string decimalMark;
    std::size_t integerDigits = 0;
    // The digits after the decimal mark; 0 when there is none.
    std::size_t fractionDigits = 0;
    // Groups of two before the last three (34,00,000).
    bool indian = false;
    // One "." or "," before exactly three digits and nothing else tells
    // whether it is a group or the decimal mark (3.400, 3,400): read as a
    // group here; `candidate` is that mark.
    bool ambiguous = false;
    std::string candidate;
    // The script of the digits (DigitScripts.h), and whether they mix
    // scripts; set by whoever read the digits as Latin ones.
    std::uint32_t digitZero = kLatinZero;
    bool mixedScripts = false;
};

// Reads the amount whose last digit ends right before byte `end` of `text`,
// going back no further than byte `floor`. A digit group joins the amount
// only across one single group mark (AmountMarks.h) and only when the group
// after it is a full one (three digits; two in the Indian pattern), so that
// a description ending in a number stays a description. The last "." or ","
// is the decimal mark unless the groups before it say it groups; U+066B is
// always one. Reads Latin digits only (DigitScripts.h: latinDigits). Requires
// a digit right before `end`, and `floor` < `end`.
AmountDigits readAmountDigits(std::string_view text, std::size_t end, std::size_t floor);

}  // namespace rovezizi

#endif
