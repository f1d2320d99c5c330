#include "quote/QuoteNotation.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "job/ErrorTexts.h"
#include "money/AmountMarks.h"
#include "money/NotationLearning.h"
#include "quote/DetailAmount.h"
#include "quote/LineAmount.h"
#include "quote/QuoteLineKinds.h"

namespace rovezizi {

namespace {

// The line number counts from 1 and the text is a copy of the amount as written; both are kept for
// the failure message.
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

// The amounts read so far, before the open ones are decided.
struct Reading {
    NotationLearning learning;
    // The first amount grouped by the KOI8 no-break space, and the first
    // long amount (more than three integer digits) grouped otherwise.
    bool koi8 = false;
    const SeenAmount* otherGroup = nullptr;
};

// Learns one amount, with its affixes where `affixes`; an open one (3.400)
// only tells its affixes and its groups. False when it disagrees with what
// the others told.
bool learnAmount(Reading& reading, const SeenAmount& seen, bool affixes) {
    const LineAmount& amount = seen.amount;
    if (affixes) reading.learning.affixesFrom(amount.prefix, amount.suffix, amount.negative);
    if (amount.groupMark == kKoi8NoBreakSpace) {
        reading.koi8 = true;
    } else if (amount.integerDigits > 3 && (reading.otherGroup == nullptr ||
                                            seen.lineNumber < reading.otherGroup->lineNumber)) {
        reading.otherGroup = &seen;
    }
    if (amount.ambiguous) return true;
    reading.learning.learnFrom(amount);
    return !reading.learning.disagrees();
}

// The notation once the open amounts (in the order of the file) are
// decided, by the others and then by `record`; else the amount that stays
// open or disagrees.
struct Settled {
    AmountNotation notation;
    const SeenAmount* refusedAt = nullptr;
};

Settled settle(Reading reading, const std::vector<const SeenAmount*>& open,
               const CurrencyConventions& record) {
    Settled settled;
    // The KOI8 no-break space groups only where every long amount groups
    // with it alone.
    if (reading.koi8 && reading.otherGroup != nullptr) {
        settled.refusedAt = reading.otherGroup;
        return settled;
    }
    NotationLearning& learning = reading.learning;
    for (const SeenAmount* seen : open) {
        const std::string& mark = seen->amount.candidate;
        if (!learning.decide(mark)) {
            if (record.thousand == mark) {
                learning.thousandIs(mark);
            } else if (record.decimal == mark) {
                learning.decimalIs(mark);
            } else {
                settled.refusedAt = seen;
                return settled;
            }
        }
        // Read as a decimal mark, it has three digits after it.
        if (learning.notation().decimal == mark) learning.fractionDigitsAre(3);
        if (learning.disagrees()) {
            settled.refusedAt = seen;
            return settled;
        }
    }
    settled.notation = learning.notation();
    return settled;
}

// True when `amount` is written the way `notation` writes amounts: its
// marks, its decimals, its digits.
bool readsIn(const LineAmount& amount, const AmountNotation& notation) {
    if (amount.digitZero != notation.digitZero) return false;
    if (!amount.decimalMark.empty() &&
        (amount.decimalMark != notation.decimal || amount.fractionDigits != notation.decimals)) {
        return false;
    }
    if (!amount.groupMark.empty()) return amount.groupMark == notation.thousand;
    return amount.integerDigits <= 4 || notation.thousand.empty();
}

// The amounts of the summary's amount lines and totals sections, those
// after "Net Charges" first; and the prices at the end of its other lines.
struct SummaryAmounts {
    std::vector<SeenAmount> amounts;
    std::vector<SeenAmount> details;
};

SummaryAmounts summaryAmounts(const QuoteLines& lines) {
    SummaryAmounts found;
    std::vector<SeenAmount> others;
    bool netSeen = false;
    const std::vector<bool> inSection = totalsSectionLines(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        netSeen = netSeen || line.find("Net Charges") != std::string_view::npos;
        LineAmount amount = findLineAmount(line);
        if (!amount.found) continue;
        const bool counts = isAmountLine(line) || inSection[i];
        if (!counts && !isDetailAmount(line, amount)) continue;
        std::string text(line.substr(amount.begin, amount.end - amount.begin));
        SeenAmount seen{i + 1, std::move(text), std::move(amount)};
        (!counts ? found.details : netSeen ? found.amounts : others).push_back(std::move(seen));
    }
    found.amounts.insert(found.amounts.end(), others.begin(), others.end());
    return found;
}

void addDetails(const QuoteLines& lines, std::vector<SeenAmount>& details) {
    for (const std::string_view line : lines) {
        LineAmount amount = findLineAmount(line);
        if (isDetailAmount(line, amount)) details.push_back({0, std::string(), std::move(amount)});
    }
}

}  // namespace

Result<LearntNotation> learnNotation(const QuoteLines& lines, const CurrencyConventions& record,
                                     const std::vector<const QuoteLines*>& detail) {
    SummaryAmounts summary = summaryAmounts(lines);

    Result<LearntNotation> result;
    Reading reading;
    std::vector<const SeenAmount*> open;
    std::string currency;
    for (const SeenAmount& seen : summary.amounts) {
        result.value.found = true;
        if (currency.empty()) currency = seen.amount.currency;
        if (seen.amount.ambiguous) open.push_back(&seen);
        if (!learnAmount(reading, seen, true)) {
            result.status = Status::failure(
                errors::ambiguousNotation(std::to_string(seen.lineNumber), seen.text));
            return result;
        }
    }
    std::sort(open.begin(), open.end(), [](const SeenAmount* a, const SeenAmount* b) {
        return a->lineNumber < b->lineNumber;
    });
    Settled settled = settle(reading, open, record);
    // A summary that decides every mark and shows its decimals leaves
    // nothing for a detail line to settle: the lines are not read again.
    const bool decided =
        settled.refusedAt == nullptr && open.empty() && !settled.notation.decimal.empty();
    if (decided) {
        result.value.notation = settled.notation;
        return result;
    }
    for (const QuoteLines* more : detail) addDetails(*more, summary.details);
    // A price on a detail line tells only what agrees with the summary: it
    // may settle what the summary leaves open, never unsettle it; its sign
    // and currency tell the form only where it shows the summary's currency.
    for (const SeenAmount& seen : summary.details) {
        const std::string& shown = seen.amount.currency;
        if (!currency.empty() && !shown.empty() && shown != currency) continue;
        Reading trial = reading;
        if (!learnAmount(trial, seen, shown == currency)) continue;
        Settled tried = settle(trial, open, record);
        if (tried.refusedAt != nullptr || !readsIn(seen.amount, tried.notation)) continue;
        reading = std::move(trial);
        settled = std::move(tried);
    }
    if (settled.refusedAt != nullptr) {
        result.status = Status::failure(errors::ambiguousNotation(
            std::to_string(settled.refusedAt->lineNumber), settled.refusedAt->text));
        return result;
    }
    result.value.notation = settled.notation;
    return result;
}

bool showsReadableAmounts(const TXT_Config& quote) {
    // The status is ignored on purpose of the test for found: with an empty record an ambiguous
    // 3.400 fails to learn, yet still counts as readable.
    return !quote.systems().empty() && learnNotation(quote.summaries, {}).value.found;
}

Result<QuoteForm> quoteFormOf(const TXT_Config& quote, const CurrencyConventions& record) {
    Result<QuoteForm> form;
    std::vector<const QuoteLines*> detail;
    for (const auto& system : quote.systems()) {
        detail.push_back(&system->totals);
        detail.push_back(&system->rest);
    }
    Result<LearntNotation> learnt = learnNotation(quote.summaries, record, detail);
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
