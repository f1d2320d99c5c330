#ifndef ROVEZIZI_MONEY_MONEYAMOUNT_H
#define ROVEZIZI_MONEY_MONEYAMOUNT_H

#include <string>
#include <string_view>

namespace rovezizi {

// Text rules for money amounts: price texts of the pricing library and the
// amounts printed in a text quote. Positions are 1-based where they matter.

// A copy of `text` in which each character found in `from` is replaced by the
// character at the same place in `to` (a blank when `to` is shorter).
std::string translateChars(const std::string& text, const std::string& from, const std::string& to);

// True when `text` is not empty and holds only digits, apostrophes, commas,
// periods and blanks.
bool isAmount(const std::string& text);

// The separators of an amount: the last period or comma is the decimal one; in
// a head longer than three characters the first apostrophe, period, comma or
// blank is the thousands one. Both outputs are emptied first. Gives false
// when `amount` is not an amount.
bool separatorsOf(const std::string& amount, std::string& decimal, std::string& thousand);

// Splits a one-word token such as "$12,345.67" into its currency ("$") and its
// amount ("12,345.67"). Gives false (both outputs empty) when the token does
// not start with a currency glued to an amount.
bool splitCurrency(const std::string& token, std::string& amount, std::string& currency);

// Brings a price text into plain notation (no digit groups, "." as decimal
// point); its first character takes no part. Texts that are not amounts after
// their first character ("NF", "12,50Y") are returned as they are.
std::string normalizeAmount(const std::string& text);

// True when normalizeAmount gives `text` back unchanged because it holds no
// "," and no "!" (as most price texts): such a text needs no copy.
bool isNormalAmount(std::string_view text);

// A price text as the pricing library answered it, brought into plain
// notation before the add job stores it: when the text (its first character
// and the "!"s at the ends of the rest aside, as normalizeAmount takes them)
// starts with an amount in a country's notation, that amount loses its digit
// groups and gets "." as its decimal point, whatever follows it ("1.450,00Y"
// gives "1450.00Y", "2,50M" "2.50M", "1'234,50A" "1234.50A"). Groups are
// marked by ".", ",", "'", a blank or a no-break space (byte A0, alone or
// after C2) and hold three digits, the first one to three; the decimal mark
// is "." or "," and comes last. An amount with one "." or "," before three
// digits ("1.450Y") could be either and is not such an amount; neither is one
// followed by further marks alone. Every other text is normalized by
// normalizeAmount. normalizeAmount gives the result back unchanged.
std::string normalizePriceAnswer(const std::string& text);

// True when normalizePriceAnswer gives `text` back unchanged because it holds
// no ",", "!", "'", blank or byte A0 and at most one "." (as most price
// texts): such a text needs no copy.
bool isNormalPriceAnswer(std::string_view text);

// Removes the thousands separator of an amount that holds both a comma and a
// period (the one that occurs first); other texts are returned unchanged.
std::string dropThousands(const std::string& amount);

// Writes `value` with `decimals` fraction digits (none when `decimal` is blank
// or empty), digit groups separated by `thousand`, and `decimal` between the
// two parts. A negative value is written as "-" and the formatted absolute
// value; a value that is not finite is written as 0.
std::string formatAmount(double value, const std::string& decimal, const std::string& thousand,
                         unsigned decimals);

}  // namespace rovezizi

#endif
