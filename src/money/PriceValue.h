#ifndef ROVEZIZI_MONEY_PRICEVALUE_H
#define ROVEZIZI_MONEY_PRICEVALUE_H

#include <string_view>

namespace rovezizi {

// The yearly amount of a price text as the price service writes it: a number
// with an optional unit letter, "M" (monthly, times 12), "A" or "Y" (yearly),
// in either letter case; every such letter is dropped before the number is
// read, and "M" wins over "A", which wins over "Y". Only decimal notation is
// read; a text without a leading number ("NF", "Not Available", "INF") and a
// result that is not finite give 0.0. Allocates nothing for texts of the
// usual length.
double priceValue(std::string_view text);

// priceValue of the usual price text -- a plain decimal (exactPlainDecimal)
// with one unit letter at its end or none, such as "115.50Y" or "385" --
// read in one pass. False, `value` unchanged, for any other text. Such a
// text is its own normal form (normalizeAmount gives it back unchanged).
bool plainPriceValue(std::string_view text, double& value);

}  // namespace rovezizi

#endif
