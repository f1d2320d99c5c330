#ifndef ROVEZIZI_MONEY_AMOUNTNOTATION_H
#define ROVEZIZI_MONEY_AMOUNTNOTATION_H

#include <string>

namespace rovezizi {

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
};

// `value` in `notation` with its decimals (none when its decimal mark is
// empty or blank), rounded half up as formatAmount rounds; a negative value
// gets its minus sign before the digits.
std::string formatInNotation(double value, const AmountNotation& notation);

}  // namespace rovezizi

#endif
