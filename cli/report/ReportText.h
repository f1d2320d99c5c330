#ifndef ROVEZIZI_CLI_REPORT_REPORTTEXT_H
#define ROVEZIZI_CLI_REPORT_REPORTTEXT_H

#include <cstddef>
#include <string>
#include <string_view>

namespace rovezizi {

// The shortest decimal text in plain notation (no exponent) that reads back
// as exactly `value`: 120 for 120.0, 0.1 for 0.1, 1234.5 for 1234.5.
std::string decimalText(double value);

// `bytes` as UTF-8: unchanged when they already are valid UTF-8, otherwise
// (a text of a single-byte quote or configuration) every byte above 127 as
// the Latin-1 character of that byte.
std::string utf8Text(std::string_view bytes);

// Appends decimalText(value) to `out`.
void appendDecimal(std::string& out, double value);

// The most bytes writeDecimal writes: the fixed form of the largest double.
constexpr std::size_t kDecimalTextMost = 400;

// Writes decimalText(value) at `at`, which has room for kDecimalTextMost
// bytes, and gives the end of what it wrote.
char* writeDecimal(char* at, double value);

// Appends `bytes` read as utf8Text reads them as a JSON string, quotes
// included: '"' and '\' escaped, control characters as \n, \r, \t or
// \u00XX.
void appendJsonString(std::string& out, std::string_view bytes);

// The most bytes writeJsonString writes for `size` bytes: the two quotes
// and six (\u00XX) for each byte.
constexpr std::size_t jsonStringMost(std::size_t size) {
    return 2 + 6 * size;
}

// Writes the JSON string appendJsonString appends at `at`, which has room
// for jsonStringMost(bytes.size()) bytes, and gives the end of what it wrote.
char* writeJsonString(char* at, std::string_view bytes);

// `bytes` (after utf8Text) as HTML text, safe in an element and in a quoted
// attribute: & < > " ' as character references, control characters (tab
// aside) as their visible control pictures.
std::string htmlText(std::string_view bytes);

}  // namespace rovezizi

#endif
