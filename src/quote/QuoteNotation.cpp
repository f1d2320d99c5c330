#include "quote/QuoteNotation.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "job/ErrorTexts.h"
#include "money/AmountMarks.h"
#include "money/NotationLearning.h"
#include "quote/LineAmount.h"
#include "quote/QuoteLineKinds.h"

namespace rovezizi {

namespace {

struct SeenAmount {
    std::size_t lineNumber;
    std::string text;
    LineAmount amount;
};

bool contains(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

bool isTotalsHeading(std::string_view line) {
    return contains(line, "Service Section Totals") || contains(line, "Overall System Order");
}

// Which lines belong to a totals section: from its heading to the last
// separator line before the next heading.
std::vector<bool> totalsSectionLines(const QuoteLines& lines) {
    const std::string separator(36, '_');
    std::vector<bool> inSection(lines.size(), false);
    std::size_t heading = lines.size();
    std::size_t lastSeparator = lines.size();
    const auto close = [&]() {
        if (heading == lines.size() || lastSeparator == lines.size()) return;
        for (std::size_t i = heading; i <= lastSeparator; ++i) inSection[i] = true;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isTotalsHeading(lines[i])) {
            close();
            heading = i;
            lastSeparator = lines.size();
        } else if (heading != lines.size() && contains(lines[i], separator)) {
            lastSeparator = i;
        }
    }
    close();
    return inSection;
}

}  // namespace

Result<LearntNotation> learnNotation(const QuoteLines& lines, const CurrencyConventions& record) {
    std::vector<SeenAmount> afterNet;
    std::vector<SeenAmount> others;
    bool netSeen = false;
    const std::vector<bool> inSection = totalsSectionLines(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        netSeen = netSeen || line.find("Net Charges") != std::string_view::npos;
        if (!isAmountLine(line) && !inSection[i]) continue;
        LineAmount amount = findLineAmount(line);
        if (!amount.found) continue;
        std::string text(line.substr(amount.begin, amount.end - amount.begin));
        (netSeen ? afterNet : others).push_back({i + 1, std::move(text), std::move(amount)});
    }
    afterNet.insert(afterNet.end(), others.begin(), others.end());

    Result<LearntNotation> result;
    const auto refused = [&result](const SeenAmount& seen) {
        result.status =
            Status::failure(errors::ambiguousNotation(std::to_string(seen.lineNumber), seen.text));
        return result;
    };
    NotationLearning learning;
    std::vector<const SeenAmount*> open;
    for (const SeenAmount& seen : afterNet) {
        const LineAmount& amount = seen.amount;
        learning.affixesFrom(amount.prefix, amount.suffix, amount.negative);
        if (amount.ambiguous) {
            open.push_back(&seen);
            result.value.found = true;
            continue;
        }
        result.value.found = true;
        learning.learnFrom(amount);
        if (learning.disagrees()) return refused(seen);
    }
    // The KOI8 no-break space groups only where every long amount groups
    // with it alone.
    const auto grouping = [](const SeenAmount& seen) { return seen.amount.groupMark; };
    const bool koi8 = std::any_of(afterNet.begin(), afterNet.end(), [&grouping](const auto& seen) {
        return grouping(seen) == kKoi8NoBreakSpace;
    });
    const SeenAmount* otherGroup = nullptr;
    for (const SeenAmount& seen : afterNet) {
        if (koi8 && seen.amount.integerDigits > 3 && grouping(seen) != kKoi8NoBreakSpace &&
            (otherGroup == nullptr || seen.lineNumber < otherGroup->lineNumber)) {
            otherGroup = &seen;
        }
    }
    if (otherGroup != nullptr) return refused(*otherGroup);
    // Decided, and named when they stay open, in the order of the file.
    std::sort(open.begin(), open.end(), [](const SeenAmount* a, const SeenAmount* b) {
        return a->lineNumber < b->lineNumber;
    });
    for (const SeenAmount* seen : open) {
        const std::string& mark = seen->amount.candidate;
        if (!learning.decide(mark)) {
            if (record.thousand == mark) {
                learning.thousandIs(mark);
            } else if (record.decimal == mark) {
                learning.decimalIs(mark);
            } else {
                return refused(*seen);
            }
        }
        // Read as a decimal mark, it has three digits after it.
        if (learning.notation().decimal == mark) learning.fractionDigitsAre(3);
        if (learning.disagrees()) return refused(*seen);
    }
    result.value.notation = learning.notation();
    return result;
}

bool showsReadableAmounts(const TXT_Config& quote) {
    return !quote.systems().empty() && learnNotation(quote.summaries, {}).value.found;
}

Result<QuoteForm> quoteFormOf(const TXT_Config& quote, const CurrencyConventions& record) {
    Result<QuoteForm> form;
    Result<LearntNotation> learnt = learnNotation(quote.summaries, record);
    if (!learnt.ok()) {
        form.status = learnt.status;
        return form;
    }
    form.value.notation = learnt.value.notation;
    if (quote.countryFixesNotation()) {
        AmountNotation& notation = form.value.notation;
        notation.decimal = quote.decimal;
        notation.thousand = quote.thousand;
        notation.indian = false;
        notation.groupsFromFive = false;
    }
    ColumnCountCheck columns;
    columns.add(quote.summaries);
    for (const auto& system : quote.systems()) {
        columns.add(system->totals);
        columns.add(system->rest);
    }
    form.value.count = columns.count();
    return form;
}

}  // namespace rovezizi
