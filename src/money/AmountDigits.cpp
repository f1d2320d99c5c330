#include "money/AmountDigits.h"

#include <algorithm>
#include <vector>

#include "money/AmountMarks.h"

namespace rovezizi {

namespace {

struct Run {
    std::size_t begin;
    std::size_t end;
    std::string_view markBefore;  // empty for the first run of the chain
    std::size_t size() const { return end - begin; }
};

// The chain of digit runs that ends at `end` (after the last digit), joined
// by single marks, leftmost first.
std::vector<Run> runsBefore(std::string_view text, std::size_t end, std::size_t floor) {
    std::vector<Run> runs;
    // An amount such as 1.234.567,89 has four.
    runs.reserve(4);
    std::size_t at = end;
    while (true) {
        std::size_t begin = at;
        while (begin > floor && isLatinDigit(text[begin - 1])) --begin;
        const std::string_view mark =
            begin > floor ? groupMarkBefore(text, begin) : std::string_view();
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

// How the runs split into integer part and fraction.
struct Reading {
    std::size_t integerRuns = 0;
    Grouping grouping;
};

// Reads the last mark as the decimal one first: the groups that join the
// head then tell whether it can be. Sets the decimal mark, or the
// ambiguity, of `digits`.
Reading readMarks(const std::vector<Run>& runs, AmountDigits& digits) {
    Reading reading{runs.size(), groupingOf(runs, runs.size())};
    if (runs.size() < 2) return reading;
    const std::string_view mark = runs.back().markBefore;
    if (mark == kArabicDecimal) {
        digits.decimalMark = std::string(mark);
        return {runs.size() - 1, groupingOf(runs, runs.size() - 1)};
    }
    if (mark != "." && mark != ",") return reading;
    const Grouping asDecimal = groupingOf(runs, runs.size() - 1);
    const bool headGrouped = asDecimal.firstRun + 2 < runs.size();
    const std::string_view headGroup = runs[runs.size() - 2].markBefore;
    const bool groupOfThree = runs.back().size() == 3 && runs[runs.size() - 2].size() <= 3;
    if (headGrouped ? headGroup != mark : !groupOfThree) {
        digits.decimalMark = std::string(mark);
        reading = {runs.size() - 1, asDecimal};
    } else if (!headGrouped && reading.grouping.firstRun + 2 == runs.size()) {
        digits.ambiguous = true;
        digits.candidate = std::string(mark);
    }
    return reading;
}

}  // namespace

AmountDigits readAmountDigits(std::string_view text, std::size_t end, std::size_t floor) {
    AmountDigits digits;
    const std::vector<Run> runs = runsBefore(text, end, floor);
    const Reading reading = readMarks(runs, digits);
    const std::size_t firstRun = reading.grouping.firstRun;
    if (firstRun + 1 < reading.integerRuns) {
        digits.groupMark = std::string(runs[reading.integerRuns - 1].markBefore);
    }
    digits.indian = reading.grouping.innerSize == 2;
    digits.begin = runs[firstRun].begin;
    digits.end = runs.back().end;
    for (std::size_t i = firstRun; i < reading.integerRuns; ++i) {
        digits.integerDigits += runs[i].size();
    }
    if (!digits.decimalMark.empty()) digits.fractionDigits = runs.back().size();
    return digits;
}

}  // namespace rovezizi
