#ifndef ROVEZIZI_MONEY_AMOUNTNOTATION_H
#define ROVEZIZI_MONEY_AMOUNTNOTATION_H

#include <cstdint>
#include <string>

#include "money/DigitScripts.h"

namespace rovezizi {

// The text a notation writes before and after the digits of an amount: a
// currency glued to them, sign marks, bidirectional marks.
struct AmountAffixes {
    std::string before;
    std::string after;
};

// How a text writes its amounts: the bytes of its decimal mark (empty: no
// decimals), of its group separator (empty: no digit groups) and its
// grouping pattern.
struct AmountNotation {
    std::string decimal;
    std::string thousand;
    // Three digits, then groups of two (12,34,567.89).
    bool indian = false;
    // The fraction digits written after the decimal mark.
    unsigned decimals = 2;
    // Integer parts of four digits are written without a group (3703,50
    // beside 12 345 678,90).
    bool groupsFromFive = false;
    // Around the digits of a positive amount, and of a negative one where
    // the text shows one (`negativeModel`).
    AmountAffixes positive;
    AmountAffixes negative;
    bool negativeModel = false;
    // The script of the digits written (DigitScripts.h).
    std::uint32_t digitZero = kLatinZero;
};

// `value` in `notation` with its decimals (none when its decimal mark is
// empty or blank), rounded half up as formatAmount rounds, between the
// notation's affixes; a negative value without a model of its own gets a
// minus sign before the positive form.
std::string formatInNotation(double value, const AmountNotation& notation);

// formatInNotation with only the sign marks of the affixes: the amount
// without its currency.
std::string formatWithoutCurrency(double value, const AmountNotation& notation);

}  // namespace rovezizi

#endif
