#ifndef ROVEZIZI_MONEY_NUMBERTEXT_H
#define ROVEZIZI_MONEY_NUMBERTEXT_H

#include <cstdint>
#include <string_view>

namespace rovezizi {

// Number conversions for texts read from configuration files. Each reads a
// number from the start of the text (leading white space skipped, an optional
// sign, then digits) and stops at the first character that does not fit; a
// text without a leading number gives 0. None depends on the locale, and all
// give the same result on every platform.

// A decimal number in plain or exponent notation with "." as decimal point.
// Only decimal notation is read: "INF", "nan" and "0x1F" give 0 (the last
// one as "0"), and so does a number too large to hold ("1e999").
double decimalValue(std::string_view text);

// The value of `text` when all of it is a plain decimal that starts with a
// digit, holds at most one "." and 15 digits (such as "385" or "115.50"),
// read in one pass: the same double as decimalValue gives. False, `value`
// unchanged, for any other text, and where doubles are computed in a wider
// format (the x87 unit of 32-bit x86 builds), whose rounding differs.
bool exactPlainDecimal(std::string_view text, double& value);

// An unsigned number in base 10, as the C conversion to a 32-bit unsigned
// gives it: a negative number is taken modulo 2^32, and a magnitude beyond
// 4294967295 gives 4294967295.
std::uint32_t unsignedValue(std::string_view text);

// A signed number in base 10, clamped to the 32-bit range.
std::int32_t signedValue(std::string_view text);

}  // namespace rovezizi

#endif
