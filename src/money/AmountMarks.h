#ifndef ROVEZIZI_MONEY_AMOUNTMARKS_H
#define ROVEZIZI_MONEY_AMOUNTMARKS_H

#include <cstddef>
#include <string_view>

namespace rovezizi {

// The marks that may stand between the digit groups of a printed amount:
// one blank, period, comma, apostrophe, no-break space (A0 in a single-byte
// text, C2 A0 or E2 80 AF in UTF-8) or typographic apostrophe (92 in cp1252,
// E2 80 99 in UTF-8).

// True for the ten Latin digits.
inline bool isLatinDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the group mark that starts at byte `at` of `text`, 0 when
// none does. The longest mark is taken, so that the bytes of a UTF-8 mark
// are never read as a single-byte one.
std::size_t groupMarkAt(std::string_view text, std::size_t at);

// The group mark that ends right before byte `at` of `text` and has a digit
// before it; empty when there is none.
std::string_view groupMarkBefore(std::string_view text, std::size_t at);

// True for a price text that is an amount: an optional minus sign, then
// a digit, then only digits and group marks (not a word such as "No Price").
bool isPriceAmount(std::string_view text);

}  // namespace rovezizi

#endif
