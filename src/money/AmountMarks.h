#ifndef ROVEZIZI_MONEY_AMOUNTMARKS_H
#define ROVEZIZI_MONEY_AMOUNTMARKS_H

#include <cstddef>
#include <string>
#include <string_view>

namespace rovezizi {

// The marks that may stand between the digit runs of a printed amount:
// one blank, period, comma, apostrophe, no-break space (A0 in a single-byte
// text, C2 A0 or E2 80 AF in UTF-8), typographic apostrophe (92 in cp1252,
// E2 80 99 in UTF-8), the Arabic thousands separator U+066C, the Arabic
// comma U+060C and U+2E41 between groups, and the Arabic decimal separator
// U+066B (kArabicDecimal), which is never a group.
constexpr std::string_view kArabicDecimal = "\xD9\xAB";

// The no-break space of KOI8 code pages, a letter in others: a group mark
// only where every amount of more than three integer digits groups with it
// and with no other mark (the quote's notation decides, not the amount).
constexpr std::string_view kKoi8NoBreakSpace = "\x9A";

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

// The length of the sign mark that starts at byte `at` of `text`, 0 when
// none does: a minus ("-", U+2212), a parenthesis, or a bidirectional mark
// (U+200E, U+200F, U+061C) that a notation puts beside its sign and digits.
std::size_t signMarkAt(std::string_view text, std::size_t at);

// `text` without the sign marks at either end.
std::string_view withoutSignMarks(std::string_view text);

// Only the sign marks of `text`, in their order.
std::string signMarksOf(std::string_view text);

// True when the text glued before an amount (`before`) and after it
// (`after`) make it negative: one minus in them, or parentheses around it.
// Several minus signs are a leader ("-----"), no sign.
bool showsMinus(std::string_view before, std::string_view after);

// The currency in the text glued to an amount: `glued` without the sign
// marks and the no-break spaces at either end. Empty when nothing is left.
std::string_view currencyIn(std::string_view glued);

// True for a price text that is an amount: sign marks, then a digit (of
// any script of DigitScripts.h), then only digits and group marks, then sign
// marks (not a word such as "No Price").
bool isPriceAmount(std::string_view text);

}  // namespace rovezizi

#endif
