#ifndef ROVEZIZI_QUOTE_LINEAMOUNT_H
#define ROVEZIZI_QUOTE_LINEAMOUNT_H

#include <cstddef>
#include <string>
#include <string_view>

namespace rovezizi {

// The amount printed on a text quote line, as the notations of the world
// write it: digit groups separated by one blank, period, comma, apostrophe,
// no-break space (A0 in a single-byte quote, C2 A0 or E2 80 AF in UTF-8) or
// typographic apostrophe (92 in cp1252, E2 80 99 in UTF-8); a decimal mark
// "." or ","; a currency before or after it, glued to it or one word apart.
struct LineAmount {
    bool found = false;
    // Byte offsets in the line: the amount from its first to just after its
    // last digit (a minus sign right before it included).
    std::size_t begin = 0;
    std::size_t end = 0;
    // The bytes between digit groups; empty when the amount shows none.
    std::string groupMark;
    // "." or ","; empty when the amount shows no decimals.
    std::string decimalMark;
    std::size_t integerDigits = 0;
    // Groups of two before the last three (34,00,000).
    bool indian = false;
    // One "." or "," before exactly three digits and nothing else tells
    // whether it is a group or the decimal mark (3.400, 3,400): read as a
    // group here; `candidate` is that mark.
    bool ambiguous = false;
    std::string candidate;
    bool negative = false;
    // The currency: its text and byte offset; `currencyAfter` when it stands
    // after the amount; `glued` when no blank stands between them.
    std::string currency;
    std::size_t currencyBegin = 0;
    bool currencyAfter = false;
    bool glued = false;
};

// The amount of an amount line: the last number of `line` after its first
// word (that word, "Purchase" or "OTC", is never part of it). A digit group
// joins the amount only across one single mark and only when the group after
// it is a full one (three digits; two in the Indian pattern), so that a
// description ending in a number stays a description. The currency is a
// sign glued to the amount, else the last word when it follows the amount
// and is no column title (holds no "Price"), else the word right before the
// amount when it holds no digit, is not made of marks only, and stands on
// its own: one blank before the amount, and word 2 or two blanks or more
// after the words before it (two or more blanks separate a description
// from what follows, so a description's last word is never a currency).
// Reads `line` only; `found` is false when it holds no amount.
LineAmount findLineAmount(std::string_view line);

// True for a price text that is an amount: an optional minus sign, then
// only digits and the amount marks of the quote (not a word such as
// "No Price").
bool isPriceAmount(std::string_view text);

}  // namespace rovezizi

#endif
