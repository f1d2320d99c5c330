// Fuzz target: a text quote of any lines, read into systems, its amount
// layout scanned, its notation learnt, and a feature price and the service
// totals written into it. Whatever the quote and the price, no changed or
// inserted line loses a byte of text that was on it (other than the "N/C"
// replaced), and the amount written reads back as the price, in the
// notation the quote was read in.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "money/AmountMarks.h"
#include "money/MoneyAmount.h"
#include "quote/FeaturePrice.h"
#include "quote/LineAmount.h"
#include "quote/PriceLineScan.h"
#include "quote/QuoteLines.h"
#include "quote/QuoteNotation.h"
#include "quote/ServiceTotals.h"
#include "quote/TXT_Config.h"

namespace rovezizi::fuzz {
namespace {

[[noreturn]] void fail() {
    __builtin_trap();
}

void scan(const QuoteLines& lines, bool afterNetCharges, ColumnCount count) {
    const PriceLayout layout = scanPriceLine(lines, afterNetCharges, count);
    if (layout.amountEnd != 0 && layout.amountStart >= layout.amountEnd) fail();
}

bool isBlankText(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

// The price as the job made it: its notation and whether it is negative.
struct Made {
    bool formatted = false;
    bool negative = false;
    AmountNotation notation;
};

// `price` written as an amount reads back from `text` as the amount of an
// amount line would: the same digits and marks (digit groups may have been
// dropped), the same sign, the decimal mark of the notation. Any other price
// (not formatted) shows as it is.
void readsBack(const std::string& text, const std::string& price, const Made& made) {
    if (!made.formatted) {
        // A minus sign goes before a glued currency sign.
        const std::string shown =
            isPriceAmount(price) && price.front() == '-' ? price.substr(1) : price;
        if (text.find(shown) == std::string::npos &&
            text.find(dropThousands(shown)) == std::string::npos) {
            fail();
        }
        return;
    }
    const std::string line = "Purchase " + text;
    const LineAmount amount = findLineAmount(line);
    const std::string madeLine = "Purchase " + price;
    const LineAmount asMade = findLineAmount(madeLine);
    if (!amount.found || !asMade.found) fail();
    if (amount.negative != made.negative || asMade.negative != made.negative) fail();
    const std::string shown = line.substr(amount.begin, amount.end - amount.begin);
    const std::string digits = madeLine.substr(asMade.begin, asMade.end - asMade.begin);
    if (shown != digits && shown != dropThousands(digits)) fail();
    if (!amount.decimalMark.empty() && amount.decimalMark != made.notation.decimal) fail();
}

// Each "Extended HWMA" line inserted holds that text whole at column 13, and
// the price after it.
void checkInserted(const QuoteLines& before, const QuoteLines& after, const std::string& price,
                   const Made& made) {
    if (after.size() < before.size()) fail();
    std::size_t kept = 0;
    for (const std::string_view line : after) {
        if (kept < before.size() && line == before[kept]) {
            ++kept;
            continue;
        }
        if (line.rfind("    Overall service order", 0) == 0) continue;
        if (line.compare(0, 25, "            Extended HWMA") != 0) fail();
        const std::string rest(line.size() > 25 ? line.substr(25) : std::string_view());
        if (!isBlankText(rest) && !isBlankText(price)) readsBack(rest, price, made);
    }
    if (kept != before.size()) fail();
}

void insertTotals(QuoteLines& lines, const std::string& price, const Made& made,
                  ColumnCount count) {
    const QuoteLines before = lines;
    if (!insertExtendedLine(lines, "Overall System Order", price, count).ok() && lines != before) {
        fail();
    }
    checkInserted(before, lines, price, made);
    lines = before;
    if (setServiceTotals(lines, price, count).ok()) checkInserted(before, lines, price, made);
}

// A feature line keeps its text before and after the "N/C", and shows the
// price between them.
void checkFeatureLine(const std::string& before, const std::string& after, const std::string& price,
                      const Made& made) {
    const std::size_t at = before.find("N/C");
    const std::size_t headEnd = at == 0 ? 0 : before.find_last_not_of(' ', at - 1) + 1;
    const std::string head = before.substr(0, headEnd);
    std::string tail = before.substr(at + 3);
    if (!tail.empty() && tail.back() == '\r') tail.pop_back();
    if (after.compare(0, head.size(), head) != 0) fail();
    const std::size_t tailText = tail.find_first_not_of(' ');
    if (tailText != std::string::npos) {
        const std::string rest = tail.substr(tailText);
        const std::size_t end = after.size() - (after.back() == '\r' ? 1 : 0);
        if (end < rest.size() || after.compare(end - rest.size(), rest.size(), rest) != 0) fail();
    }
    if (isBlankText(price)) return;
    // The price comes first after the blanks that follow the text before it.
    const std::size_t first = price.find_first_not_of(' ');
    const std::string trimmed = price.substr(first, price.find_last_not_of(' ') + 1 - first);
    const std::string shown = after.substr(head.size());
    const std::size_t start = shown.find_first_not_of(' ');
    if (start == std::string::npos || shown.compare(start, trimmed.size(), trimmed) != 0) fail();
    if (!head.empty() && start == 0) fail();
    readsBack(shown.substr(0, start + trimmed.size()), trimmed, made);
}

}  // namespace
}  // namespace rovezizi::fuzz

// Input: a line with the feature code, a line with a price word, a byte
// choosing the system that gets the feature price, a byte of flags (1: the
// price word in place of an amount, 2: a negative amount), four bytes of the
// amount in cents, then the quote's lines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rovezizi;
    fuzz::FuzzInput input(data, size);
    const std::string feature = input.takeLine();
    const std::string word = input.takeLine();
    const std::uint8_t choice = input.takeByte();
    const std::uint8_t flags = input.takeByte();
    const double cents = static_cast<double>(input.takeNumber());
    TXT_Config quote;
    for (const std::string& line : fuzz::splitLines(input.takeRest())) quote.addLine(line);

    const Result<QuoteForm> learnt = quoteFormOf(quote, {".", ","});
    const QuoteForm form = learnt.value;
    (void)showsReadableAmounts(quote);
    const double value = ((flags & 2U) != 0 ? -cents : cents) / 100.0;
    const bool formatted = (flags & 1U) == 0;
    const std::string price = formatted ? formatInNotation(value, form.notation) : word;
    const fuzz::Made made{formatted, value < 0.0, form.notation};

    fuzz::scan(quote.summaries, false, form.count);
    fuzz::scan(quote.summaries, true, form.count);
    for (const auto& system : quote.systems()) {
        fuzz::scan(system->totals, false, form.count);
        fuzz::scan(system->rest, true, form.count);
    }
    const std::uint32_t systemNumber =
        quote.systems().empty() || choice == 0
            ? choice
            : static_cast<std::uint32_t>(quote.systems()[choice % quote.systems().size()]->id());
    const QuoteLines detailBefore = quote.findOrAddSystem(systemNumber).rest;
    const Result<bool> placed = setFeaturePrice(quote, systemNumber, feature, price, form.count);
    const QuoteLines& detailAfter = quote.findOrAddSystem(systemNumber).rest;
    if (detailAfter.size() != detailBefore.size()) fuzz::fail();
    for (std::size_t i = 0; i < detailBefore.size(); ++i) {
        if (detailAfter[i] == detailBefore[i]) continue;
        if (!placed.value || price.find('\n') != std::string::npos) fuzz::fail();
        fuzz::checkFeatureLine(std::string(detailBefore[i]), std::string(detailAfter[i]), price,
                               made);
    }
    for (const auto& system : quote.systems())
        fuzz::insertTotals(system->totals, price, made, form.count);
    fuzz::insertTotals(quote.summaries, price, made, form.count);
    quote.setCountry(price.substr(0, 2));
    (void)quote.hasNotFoundPrices();
    std::ostringstream out;
    if (!quote.writeTextQuote(out)) fuzz::fail();
    return 0;
}
