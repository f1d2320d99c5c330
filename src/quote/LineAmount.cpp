#include "quote/LineAmount.h"

#include <algorithm>

#include "money/AmountMarks.h"
#include "money/DigitScripts.h"
#include "quote/QuoteWords.h"

namespace rovezizi {

namespace {

// The bytes of leaders and rules ("..........", "-----"): no currency.
bool isMarkByte(char c) {
    return c == '.' || c == ',' || c == '\'' || c == '-' || c == '_' || c == '=' || c == '*' ||
           c == ':';
}

bool onlyMarks(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return isMarkByte(c); });
}

bool holdsDigit(std::string_view word) {
    return std::any_of(word.begin(), word.end(), [](char c) { return isLatinDigit(c); });
}

// A text that may be a currency: neither digits nor leaders, no minus.
bool mayBeCurrency(std::string_view text) {
    return !text.empty() && !onlyMarks(text) && !holdsDigit(text) &&
           text.find('-') == std::string_view::npos;
}

std::size_t offsetIn(std::string_view line, std::string_view part) {
    return static_cast<std::size_t>(part.data() - line.data());
}

// The bytes glued to the amount: from the blank before it to the blank after.
struct GluedText {
    std::size_t start = 0;  // where the bytes before the amount begin
    std::string_view before;
    std::string_view after;
};

GluedText gluedText(std::string_view line, std::size_t floor, LineAmount& amount) {
    GluedText glued;
    glued.start = amount.begin;
    while (glued.start > floor && !isWordSpace(line[glued.start - 1])) --glued.start;
    glued.before = line.substr(glued.start, amount.begin - glued.start);
    std::size_t end = amount.end;
    while (end < line.size() && !isWordSpace(line[end])) ++end;
    glued.after = line.substr(amount.end, end - amount.end);
    amount.gluedEnd = end;
    amount.negative = showsMinus(glued.before, glued.after);
    amount.prefix = signMarksOf(glued.before);
    amount.suffix = signMarksOf(glued.after);
    return glued;
}

// Takes a currency glued before or after the amount; false when none is.
// The whole glued text on that side then goes with the notation.
bool takeGluedCurrency(std::string_view line, const GluedText& glued, LineAmount& amount) {
    const std::string_view before = currencyIn(glued.before);
    if (mayBeCurrency(before)) {
        amount.currency = std::string(before);
        amount.currencyBegin = offsetIn(line, before);
        amount.glued = true;
        amount.prefix = std::string(glued.before);
        return true;
    }
    const std::string_view after = currencyIn(glued.after);
    if (mayBeCurrency(after)) {
        amount.currency = std::string(after);
        amount.currencyBegin = offsetIn(line, after);
        amount.glued = true;
        amount.currencyAfter = true;
        amount.suffix = std::string(glued.after);
        return true;
    }
    return false;
}

// A currency word after the amount: the line's last word. True when a word
// follows the amount at all (then no word before it is a currency).
bool takeCurrencyAfter(std::string_view line, LineAmount& amount) {
    const std::string_view next = wordAt(line.substr(amount.end), 1);
    if (next.empty()) return false;
    if (wordFromEnd(line, 1).data() == next.data() &&
        next.find("Price") == std::string_view::npos && !holdsDigit(next)) {
        amount.currency = std::string(next);
        amount.currencyBegin = offsetIn(line, next);
        amount.currencyAfter = true;
    }
    return true;
}

// A currency word before the amount, which ends at byte `head` of the line.
void takeCurrencyBefore(std::string_view line, std::string_view first, std::size_t head,
                        LineAmount& amount) {
    const std::string_view before = line.substr(0, head);
    const std::string_view word = wordFromEnd(before, 1);
    if (word.empty() || word.data() == first.data() || !mayBeCurrency(word)) return;
    const std::size_t wordBegin = offsetIn(line, word);
    const std::size_t gapAfter = head - (wordBegin + word.size());
    std::size_t gapBefore = 0;
    while (wordBegin > gapBefore && isWordSpace(line[wordBegin - gapBefore - 1])) ++gapBefore;
    const bool secondWord = wordFromEnd(before, 2).data() == first.data();
    if (gapAfter == 1 && (secondWord || gapBefore >= 2)) {
        amount.currency = std::string(word);
        amount.currencyBegin = wordBegin;
    }
}

// findLineAmount of a line whose digits are all Latin ones.
LineAmount readLineAmount(std::string_view line) {
    LineAmount amount;
    const std::string_view first = wordAt(line, 1);
    const std::size_t floor = first.empty() ? line.size() : offsetIn(line, first) + first.size();
    std::size_t last = line.size();
    while (last > floor && !isLatinDigit(line[last - 1])) --last;
    if (last <= floor) return amount;

    static_cast<AmountDigits&>(amount) = readAmountDigits(line, last, floor);
    amount.found = true;
    const GluedText glued = gluedText(line, floor, amount);
    if (takeGluedCurrency(line, glued, amount)) return amount;
    // Leaders or marks glued to the amount: no currency word belongs to it.
    if (!currencyIn(glued.before).empty() || !currencyIn(glued.after).empty()) return amount;
    if (!takeCurrencyAfter(line, amount)) takeCurrencyBefore(line, first, glued.start, amount);
    return amount;
}

// The script of the digits from byte `begin` to `end` of `line`.
void takeScript(std::string_view line, std::size_t begin, std::size_t end, LineAmount& amount) {
    bool first = true;
    for (std::size_t at = begin; at < end;) {
        const DigitAt digit = digitAt(line, at);
        if (digit.length == 0) {
            ++at;
            continue;
        }
        if (first) amount.digitZero = digit.zero;
        amount.mixedScripts = amount.mixedScripts || digit.zero != amount.digitZero;
        first = false;
        at += digit.length;
    }
}

}  // namespace

LineAmount findLineAmount(std::string_view line) {
    const LatinDigits latin = latinDigits(line);
    if (!latin.changed) return readLineAmount(line);
    LineAmount amount = readLineAmount(latin.text);
    if (!amount.found) return amount;
    const auto original = [&latin](std::size_t offset) { return latin.original[offset]; };
    amount.begin = original(amount.begin);
    amount.end = original(amount.end);
    amount.currencyBegin = original(amount.currencyBegin);
    amount.gluedEnd = original(amount.gluedEnd);
    takeScript(line, amount.begin, amount.end, amount);
    return amount;
}

}  // namespace rovezizi
