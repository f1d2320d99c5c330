/*
 * Decides whether an amount already found in a line counts as a detail price, by a chain of
 * rejections: first the flags and marks of the amount, then its place in the line, then the bytes
 * glued to it. The found check has to lead, since the offsets used later describe nothing
 * otherwise.
 */
#include "quote/DetailAmount.h"

#include <algorithm>

#include "money/DigitScripts.h"
#include "quote/QuoteWords.h"

namespace rovezizi {

namespace {

bool holdsDigit(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (digitAt(text, at).length != 0) return true;
    }
    return false;
}

bool holdsLetter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// Nothing follows the amount but its currency word, the line's last word.
bool endsTheLine(std::string_view line, const LineAmount& amount) {
    const std::string_view next = wordAt(line.substr(amount.gluedEnd), 1);
    if (next.empty()) return true;
    // Comparing data() asks whether both are the same word in the line, not merely equal text. In
    // "12.50 EUR by road" the next word is EUR but the last is road, so it fails. A glued currency
    // also sets currencyAfter, hence the glued test.
    return amount.currencyAfter && !amount.glued && wordFromEnd(line, 1).data() == next.data();
}

}  // namespace

bool isDetailAmount(std::string_view line, const LineAmount& amount) {
    if (!amount.found || amount.ambiguous || amount.mixedScripts) return false;
    if (amount.groupMark.empty() && amount.decimalMark.empty()) return false;
    if (!amount.decimalMark.empty() && amount.fractionDigits != 2 && amount.fractionDigits != 3) {
        return false;
    }
    // A percent sign is taken as the currency, so "12.50 %" passes endsTheLine and needs its own
    // check.
    if (!endsTheLine(line, amount) || amount.currency.find('%') != std::string::npos) {
        return false;
    }
    std::size_t start = amount.begin;
    while (start > 0 && !isWordSpace(line[start - 1])) --start;
    const std::string_view before = line.substr(start, amount.begin - start);
    const std::string_view after = line.substr(amount.end, amount.gluedEnd - amount.end);
    if (holdsDigit(before) || holdsDigit(after)) return false;
    // Letters on one side may be a currency, as in "EUR12.50"; "A12.50B" has them on both and is
    // rejected.
    return !(holdsLetter(before) && holdsLetter(after));
}

}  // namespace rovezizi
