#include "quote/PriceLineScan.h"

#include <string_view>

#include "quote/LineAmount.h"
#include "quote/QuoteLineKinds.h"

namespace rovezizi {

PriceLayout scanPriceLine(const QuoteLines& lines, bool afterNetCharges, ColumnCount count) {
    PriceLayout found;
    bool netSeen = false;
    // The currency text kept across amount lines, with the column it stood
    // at on the line that gave it: a later line that shows none still lines
    // up with it.
    std::string kept;
    std::size_t keptColumn = 0;
    std::size_t keptGap = 0;
    // A quote that prints no decimals lines up with its first amount line.
    bool firstTaken = false;
    PriceLayout first;
    for (const std::string_view line : lines) {
        if (afterNetCharges && !netSeen)
            netSeen = line.find("Net Charges") != std::string_view::npos;
        if (!isAmountLine(line) || (afterNetCharges && !netSeen)) continue;

        found.lineLength = columnsOf(line, count);
        found.glued = false;
        found.currencyAfter = false;
        const LineAmount amount = findLineAmount(line);
        if (!amount.found) continue;
        const auto column = [&line, count](std::size_t offset) {
            return columnAt(line, offset, count);
        };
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
        } else {
            if (!amount.currency.empty()) {
                kept = amount.currency;
                keptColumn = column(amount.currencyBegin);
                keptGap =
                    amount.glued
                        ? 0
                        : columnsOf(line.substr(amount.currencyBegin + kept.size(),
                                                amount.begin - amount.currencyBegin - kept.size()),
                                    count);
            }
            found.currency = kept;
            found.currencyGap = keptGap;
            // A glued currency needs no column: it goes right before the
            // amount.
            if (!kept.empty() && !amount.glued) found.currencyColumn = keptColumn;
        }
        if (!found.decimal.empty()) return found;
        if (!firstTaken) first = found;
        firstTaken = true;
    }
    return firstTaken ? first : found;
}

}  // namespace rovezizi
