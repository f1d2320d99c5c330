#include "quote/PriceLineScan.h"

#include <string_view>

#include "quote/LineAmount.h"
#include "quote/QuoteLineKinds.h"

namespace rovezizi {

namespace {

// The currency text kept across amount lines, with the column it stood at on
// the line that gave it: a later line that shows none still lines up with it.
struct KeptCurrency {
    std::string text;
    std::size_t column = 0;
    std::size_t gap = 0;

    // Keeps the currency before the amount of `line`, when it shows one.
    void takeFrom(std::string_view line, const LineAmount& amount, ColumnCount count) {
        if (amount.currency.empty()) return;
        text = amount.currency;
        column = columnAt(line, amount.currencyBegin, count);
        const std::size_t afterCurrency = amount.currencyBegin + text.size();
        gap = amount.glued
                  ? 0
                  : columnsOf(line.substr(afterCurrency, amount.begin - afterCurrency), count);
    }
};

// The layout that the amount line `line` shows, its currency before the
// amount taken from `kept` where it shows none; a currency column that the
// line does not decide stays as `previous` had it.
PriceLayout layoutOf(std::string_view line, const LineAmount& amount, ColumnCount count,
                     KeptCurrency& kept, const PriceLayout& previous) {
    const auto column = [&line, count](std::size_t offset) {
        return columnAt(line, offset, count);
    };
    PriceLayout found = previous;
    found.lineLength = columnsOf(line, count);
    found.thousand = amount.groupMark;
    found.decimal = amount.decimalMark;
    found.hasThousand = !amount.groupMark.empty();
    found.showsNoGroups = amount.groupMark.empty() && amount.integerDigits > 3;
    found.amountStart = column(amount.begin);
    found.amountEnd = column(amount.end);
    found.chunkEnd = amount.currencyAfter && !amount.glued
                         ? column(amount.currencyBegin + amount.currency.size())
                         : column(amount.gluedEnd);
    found.glued = amount.glued;
    found.currencyAfter = amount.currencyAfter;
    if (amount.currencyAfter) {
        found.currency = amount.currency;
        found.currencyColumn = column(amount.currencyBegin);
        found.currencyGap = 0;
        return found;
    }
    kept.takeFrom(line, amount, count);
    found.currency = kept.text;
    found.currencyGap = kept.gap;
    // A glued currency needs no column: it goes right before the amount.
    if (!kept.text.empty() && !amount.glued) found.currencyColumn = kept.column;
    return found;
}

}  // namespace

PriceLayout scanPriceLine(const QuoteLines& lines, bool afterNetCharges, ColumnCount count) {
    PriceLayout found;
    bool netSeen = !afterNetCharges;
    KeptCurrency kept;
    // A quote that prints no decimals lines up with its first amount line.
    bool firstTaken = false;
    PriceLayout first;
    for (const std::string_view line : lines) {
        if (!netSeen) netSeen = line.find("Net Charges") != std::string_view::npos;
        if (!netSeen || !isAmountLine(line)) continue;
        const LineAmount amount = findLineAmount(line);
        if (!amount.found) {
            // What a line without a readable amount leaves: its length, and
            // the layout of the last line that had one, placed as unglued.
            found.lineLength = columnsOf(line, count);
            found.glued = false;
            found.currencyAfter = false;
            continue;
        }
        found = layoutOf(line, amount, count, kept, found);
        if (!found.decimal.empty()) return found;
        if (!firstTaken) first = found;
        firstTaken = true;
    }
    return firstTaken ? first : found;
}

}  // namespace rovezizi
