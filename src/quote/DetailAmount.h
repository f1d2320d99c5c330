#ifndef ROVEZIZI_QUOTE_DETAILAMOUNT_H
#define ROVEZIZI_QUOTE_DETAILAMOUNT_H

#include <string_view>

#include "quote/LineAmount.h"

namespace rovezizi {

// True when `amount` (findLineAmount of `line`) reads as a price at the end
// of a detail line: its last word, or its last two with a currency word
// after it; showing a group or a decimal mark, with two or three decimals
// where it shows any, not a percentage. Dates (31.01.2027, 2027-01-31),
// times and codes (4711-K2B, K2B) are none: no digit is glued to the amount
// and letters never stand glued on both sides of it; a bare integer (a
// quantity, a feature code, a year) is none either. Reads `line` only.
bool isDetailAmount(std::string_view line, const LineAmount& amount);

}  // namespace rovezizi

#endif
