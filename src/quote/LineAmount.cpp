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

// A text that may be a currency: neither digits nor leaders, no minus of
// either form (a currency and the sign of an amount never read as each
// other).
bool mayBeCurrency(std::string_view text) {
    return !text.empty() && !onlyMarks(text) && !holdsDigit(text) &&
           text.find('-') == std::string_view::npos &&
           text.find("\xE2\x88\x92") == std::string_view::npos;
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

// `text` without its minus signs where they do not make the amount
// negative (dashes of a leader, "-----", or a minus on each side are no
// sign).
std::string signsKept(std::string_view text, bool negative) {
    if (negative) return std::string(text);
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t mark = signMarkAt(text, at);
        const std::string_view part = text.substr(at, mark == 0 ? 1 : mark);
        if (part != "-" && part != "\xE2\x88\x92") kept += part;
        at += part.size();
    }
    return kept;
}

// The sign marks of glued text, its minus signs only where they are one.
std::string signOf(std::string_view glued, bool negative) {
    return signsKept(signMarksOf(glued), negative);
}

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
    amount.prefix = signOf(glued.before, amount.negative);
    amount.suffix = signOf(glued.after, amount.negative);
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
        amount.prefix = signsKept(glued.before, amount.negative);
        return true;
    }
    const std::string_view after = currencyIn(glued.after);
    if (mayBeCurrency(after)) {
        amount.currency = std::string(after);
        amount.currencyBegin = offsetIn(line, after);
        amount.glued = true;
        amount.currencyAfter = true;
        amount.suffix = signsKept(glued.after, amount.negative);
        return true;
    }
    return false;
}

// A currency word with the sign marks around it: where they make the amount
// negative ("-USD 3,703.50", "(3 703,50 CAD)"), the notation writes the
// whole text from `from` to `to` around the digits.
void takeCurrencyWord(std::string_view line, std::string_view word, std::string_view core,
                      std::size_t from, std::size_t to, const GluedText& glued,
                      LineAmount& amount) {
    amount.currency = std::string(core);
    amount.currencyBegin = offsetIn(line, core);
    if (core.size() == word.size()) return;
    const bool wordBefore = word.data() < line.data() + amount.begin;
    const std::string marks = signMarksOf(word);
    if (!showsMinus(wordBefore ? marks : std::string_view(glued.before),
                    wordBefore ? std::string_view(glued.after) : marks)) {
        return;
    }
    amount.negative = true;
    const std::string around(line.substr(from, to - from));
    (wordBefore ? amount.prefix : amount.suffix) = around;
}

// A currency word after the amount: the line's last word. True when a word
// follows the amount at all (then no word before it is a currency).
bool takeCurrencyAfter(std::string_view line, const GluedText& glued, LineAmount& amount) {
    const std::string_view next = wordAt(line.substr(amount.gluedEnd), 1);
    if (next.empty()) return false;
    const std::string_view core = withoutSignMarks(next);
    if (wordFromEnd(line, 1).data() == next.data() && !core.empty() &&
        core.find("Price") == std::string_view::npos && !holdsDigit(core)) {
        amount.currencyAfter = true;
        takeCurrencyWord(line, next, core, amount.end, offsetIn(line, next) + next.size(), glued,
                         amount);
    }
    return true;
}

// True for a word that reads as a currency in a column of its own, several
// blanks before the amount: a three-letter code or a sign without letters.
bool currencyOfItsOwn(std::string_view word) {
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto letter = [&upper](char c) { return upper(c) || (c >= 'a' && c <= 'z'); };
    if (word.size() == 3 && std::all_of(word.begin(), word.end(), upper)) return true;
    return std::none_of(word.begin(), word.end(), letter);
}

// A currency word before the amount, whose glued text starts at byte `head`
// of the line.
void takeCurrencyBefore(std::string_view line, std::string_view first, const GluedText& glued,
                        LineAmount& amount) {
    const std::size_t head = glued.start;
    const std::string_view before = line.substr(0, head);
    const std::string_view word = wordFromEnd(before, 1);
    const std::string_view core = withoutSignMarks(word);
    if (word.empty() || word.data() == first.data() || !mayBeCurrency(core)) return;
    const std::size_t wordBegin = offsetIn(line, word);
    const std::size_t gapAfter = head - (wordBegin + word.size());
    std::size_t gapBefore = 0;
    while (wordBegin > gapBefore && isWordSpace(line[wordBegin - gapBefore - 1])) ++gapBefore;
    const bool secondWord = wordFromEnd(before, 2).data() == first.data();
    const bool ownColumn = gapAfter > 1 && currencyOfItsOwn(core);
    if ((gapAfter == 1 || ownColumn) && (secondWord || gapBefore >= 2)) {
        takeCurrencyWord(line, word, core, wordBegin, amount.begin, glued, amount);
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
    if (!takeCurrencyAfter(line, glued, amount)) takeCurrencyBefore(line, first, glued, amount);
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
