#ifndef ROVEZIZI_QUOTE_LINEAMOUNT_H
#define ROVEZIZI_QUOTE_LINEAMOUNT_H

#include <cstddef>
#include <string>
#include <string_view>

#include "money/AmountDigits.h"

namespace rovezizi {

// The amount printed on a text quote line, as the notations of the world
// write it (money/AmountDigits.h), with its sign and its currency.
struct LineAmount : AmountDigits {
    bool found = false;
    bool negative = false;
    // The currency: its text and byte offset; `currencyAfter` when it stands
    // after the amount; `glued` when no blank stands between them.
    std::string currency;
    std::size_t currencyBegin = 0;
    bool currencyAfter = false;
    bool glued = false;
    // What the notation writes around the digits: the bytes glued before and
    // after them where they hold a currency, else only their sign marks
    // (money/AmountMarks.h).
    std::string prefix;
    std::string suffix;
    // The byte just after the bytes glued after the digits.
    std::size_t gluedEnd = 0;
};

// The amount of an amount line: the last number of `line` after its first
// word (that word, "Purchase" or "OTC", is never part of it). It is negative
// when the bytes glued to it show a minus or parentheses. The currency is
// the text glued to the amount without its sign marks and no-break spaces
// (currencyIn), else the last word when it follows the amount
// and is no column title (holds no "Price"), else the word right before the
// amount when it holds no digit, is not made of marks only, and stands on
// its own: one blank before the amount (or several before a three-letter
// code or a sign without letters: a currency column), and word 2 or two
// blanks or more after the words before it (two or more blanks separate a
// description from what follows, so a description's last word is never a
// currency). A currency word keeps the sign marks around it out of its
// text; where they make the amount negative, the prefix or suffix is the
// whole text from the word to the digits.
// Reads `line` only; `found` is false when it holds no amount.
LineAmount findLineAmount(std::string_view line);

}  // namespace rovezizi

#endif
