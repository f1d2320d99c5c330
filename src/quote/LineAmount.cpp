#include "quote/LineAmount.h"

#include <algorithm>
#include <vector>

#include "quote/QuoteWords.h"

namespace rovezizi {

namespace {

// Longest first, so that the bytes of a UTF-8 mark are never read as a
// single-byte one.
constexpr std::string_view kGroupMarks[] = {
    "\xE2\x80\xAF", "\xE2\x80\x99", "\xC2\xA0", " ", ".", ",", "'", "\xA0", "\x92",
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The bytes of leaders and rules ("..........", "-----"): no currency.
bool isMarkByte(char c) {
    return c == '.' || c == ',' || c == '\'' || c == '-' || c == '_' || c == '=' || c == '*' ||
           c == ':';
}

// The mark that ends right before `at` and has a digit before it.
std::string_view markBefore(std::string_view line, std::size_t at) {
    for (const std::string_view mark : kGroupMarks) {
        if (at < mark.size() + 1) continue;
        const std::size_t begin = at - mark.size();
        if (line.substr(begin, mark.size()) == mark && isDigit(line[begin - 1])) return mark;
    }
    return {};
}

struct Run {
    std::size_t begin;
    std::size_t end;
    std::string_view markBefore;  // empty for the first run of the chain
    std::size_t size() const { return end - begin; }
};

bool onlyMarks(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return isMarkByte(c); });
}

bool holdsDigit(std::string_view word) {
    return std::any_of(word.begin(), word.end(), [](char c) { return isDigit(c); });
}

std::size_t offsetIn(std::string_view line, std::string_view part) {
    return static_cast<std::size_t>(part.data() - line.data());
}

// The chain of digit runs that ends at `end` (after the last digit), joined
// by single marks, leftmost first.
std::vector<Run> runsBefore(std::string_view line, std::size_t end, std::size_t floor) {
    std::vector<Run> runs;
    // An amount such as 1.234.567,89 has four.
    runs.reserve(4);
    std::size_t at = end;
    while (true) {
        std::size_t begin = at;
        while (begin > floor && isDigit(line[begin - 1])) --begin;
        const std::string_view mark = begin > floor ? markBefore(line, begin) : std::string_view();
        runs.push_back(Run{begin, at, mark});
        if (mark.empty() || begin - mark.size() - 1 < floor) break;
        at = begin - mark.size();
    }
    runs.back().markBefore = {};
    std::reverse(runs.begin(), runs.end());
    return runs;
}

// Where the integer part ending with run `integerRuns - 1` begins: a run
// joins across the same single mark while the group after it is a full one.
struct Grouping {
    std::size_t firstRun = 0;
    std::size_t innerSize = 0;
};

Grouping groupingOf(const std::vector<Run>& runs, std::size_t integerRuns) {
    Grouping grouping;
    grouping.firstRun = integerRuns - 1;
    if (integerRuns < 2) return grouping;
    const std::string_view group = runs[integerRuns - 1].markBefore;
    while (grouping.firstRun > 0) {
        const Run& right = runs[grouping.firstRun];
        const Run& left = runs[grouping.firstRun - 1];
        if (right.markBefore != group || left.size() > 3) break;
        if (grouping.firstRun == integerRuns - 1) {
            if (right.size() != 3) break;
        } else {
            if (grouping.innerSize == 0 && (right.size() == 2 || right.size() == 3)) {
                grouping.innerSize = right.size();
            }
            if (right.size() != grouping.innerSize) break;
        }
        --grouping.firstRun;
    }
    return grouping;
}

}  // namespace

LineAmount findLineAmount(std::string_view line) {
    LineAmount amount;
    const std::string_view first = wordAt(line, 1);
    const std::size_t floor = first.empty() ? line.size() : offsetIn(line, first) + first.size();
    std::size_t last = line.size();
    while (last > floor && !isDigit(line[last - 1])) --last;
    if (last <= floor) return amount;

    const std::vector<Run> runs = runsBefore(line, last, floor);
    // Read the last mark as the decimal one first: the groups that join the
    // head then tell whether it can be.
    std::size_t integerRuns = runs.size();
    Grouping grouping = groupingOf(runs, integerRuns);
    if (runs.size() > 1) {
        const std::string_view mark = runs.back().markBefore;
        if (mark == "." || mark == ",") {
            const Grouping asDecimal = groupingOf(runs, runs.size() - 1);
            const bool headGrouped = asDecimal.firstRun + 2 < runs.size();
            const std::string_view headGroup = runs[runs.size() - 2].markBefore;
            const bool groupOfThree = runs.back().size() == 3 && runs[runs.size() - 2].size() <= 3;
            if (headGrouped ? headGroup != mark : !groupOfThree) {
                amount.decimalMark = std::string(mark);
                integerRuns = runs.size() - 1;
                grouping = asDecimal;
            } else if (!headGrouped && grouping.firstRun + 2 == runs.size()) {
                amount.ambiguous = true;
                amount.candidate = std::string(mark);
            }
        }
    }
    if (grouping.firstRun + 1 < integerRuns) {
        amount.groupMark = std::string(runs[integerRuns - 1].markBefore);
    }
    amount.indian = grouping.innerSize == 2;
    const std::size_t firstRun = grouping.firstRun;
    amount.found = true;
    amount.begin = runs[firstRun].begin;
    amount.end = runs.back().end;
    for (std::size_t i = firstRun; i < integerRuns; ++i) amount.integerDigits += runs[i].size();

    // A glued currency: the bytes right before or after the amount up to a
    // blank; a minus sign before the digits or before a glued sign is the
    // amount's own. A glued sign holds no minus, so that a currency and the
    // sign of an amount never read as each other.
    std::size_t glueStart = amount.begin;
    while (glueStart > floor && !isWordSpace(line[glueStart - 1])) --glueStart;
    std::string_view before = line.substr(glueStart, amount.begin - glueStart);
    std::size_t currencyBegin = glueStart;
    if (!before.empty() && before.front() == '-') {
        before.remove_prefix(1);
        ++currencyBegin;
        amount.negative = before.find('-') == std::string_view::npos;
    }
    std::size_t glueEnd = amount.end;
    while (glueEnd < line.size() && !isWordSpace(line[glueEnd])) ++glueEnd;
    const std::string_view after = line.substr(amount.end, glueEnd - amount.end);
    if (!before.empty() && !onlyMarks(before) && !holdsDigit(before) &&
        before.find('-') == std::string_view::npos) {
        amount.currency = std::string(before);
        amount.currencyBegin = currencyBegin;
        amount.glued = true;
        return amount;
    }
    if (!after.empty() && !onlyMarks(after) && !holdsDigit(after)) {
        amount.currency = std::string(after);
        amount.currencyBegin = amount.end;
        amount.glued = true;
        amount.currencyAfter = true;
        return amount;
    }
    if (!before.empty() || !after.empty()) return amount;

    // A currency word after the amount: the line's last word.
    const std::string_view next = wordAt(line.substr(amount.end), 1);
    if (!next.empty()) {
        if (wordFromEnd(line, 1).data() == next.data() &&
            next.find("Price") == std::string_view::npos && !holdsDigit(next)) {
            amount.currency = std::string(next);
            amount.currencyBegin = offsetIn(line, next);
            amount.currencyAfter = true;
        }
        return amount;
    }
    // A currency word before the amount.
    const std::string_view head = line.substr(0, glueStart);
    const std::string_view word = wordFromEnd(head, 1);
    if (word.empty() || word.data() == first.data() || holdsDigit(word) || onlyMarks(word)) {
        return amount;
    }
    const std::size_t wordBegin = offsetIn(line, word);
    const std::size_t gapAfter = glueStart - (wordBegin + word.size());
    std::size_t gapBefore = 0;
    while (wordBegin > gapBefore && isWordSpace(line[wordBegin - gapBefore - 1])) ++gapBefore;
    const bool secondWord = wordFromEnd(head, 2).data() == first.data();
    if (gapAfter == 1 && (secondWord || gapBefore >= 2)) {
        amount.currency = std::string(word);
        amount.currencyBegin = wordBegin;
    }
    return amount;
}

bool isPriceAmount(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty() || !isDigit(text.front())) return false;
    for (std::size_t at = 0; at < text.size();) {
        if (isDigit(text[at])) {
            ++at;
            continue;
        }
        std::size_t mark = 0;
        for (const std::string_view candidate : kGroupMarks) {
            if (text.substr(at, candidate.size()) == candidate) {
                mark = candidate.size();
                break;
            }
        }
        if (mark == 0) return false;
        at += mark;
    }
    return true;
}

}  // namespace rovezizi
