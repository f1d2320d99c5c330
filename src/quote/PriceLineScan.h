#ifndef ROVEZIZI_QUOTE_PRICELINESCAN_H
#define ROVEZIZI_QUOTE_PRICELINESCAN_H

#include <cstddef>
#include <string>

#include "quote/QuoteLines.h"
#include "quote/TextColumns.h"

namespace rovezizi {

// Where and how the configurator's own amount lines of a line list show
// their amount. Columns are 1-based, counted as the quote counts them.
struct PriceLayout {
    // The currency text: glued to the amount, a word before it, or the word
    // after it; may stay empty.
    std::string currency;
    // The bytes between digit groups; empty when the amount shows none.
    std::string thousand;
    // The decimal mark; empty when no line had one. An amount such as 3.400,
    // which does not tell a group from a decimal mark, is read as grouped.
    std::string decimal;
    // The length of the line that gave the layout.
    std::size_t lineLength = 0;
    // The column of the currency text, taken from the line that gave it.
    std::size_t currencyColumn = 0;
    // The column of the amount's first character and the column just after
    // its last one.
    std::size_t amountStart = 0;
    std::size_t amountEnd = 0;
    // The column just after the whole printed amount: after the bytes glued
    // to it, or after the currency word that follows it.
    std::size_t chunkEnd = 0;
    // The blanks between a currency before the amount and the amount.
    std::size_t currencyGap = 0;
    // The amount shows digit groups.
    bool hasThousand = false;
    // The amount has four or more integer digits and no digit groups.
    bool showsNoGroups = false;
    // The line that ended the walk holds a currency glued to its amount.
    bool glued = false;
    // The currency of that line stands after the amount.
    bool currencyAfter = false;
};

// Reads the amount layout of the configurator's own amount lines in `lines`:
// the lines whose word 1 contains "Purchase" or "OTC" (the amount is read by
// findLineAmount). With `afterNetCharges` set, only amount lines after the
// first line containing "Net Charges" count. The lines are walked from the
// first; the first amount line whose amount shows a decimal mark ends the
// walk, and when none does (a quote of whole amounts) the first amount line
// gives the layout (with `decimal` empty). A currency read on an earlier
// line stays, with its column, for a later line that shows none. Never
// changes the lines.
PriceLayout scanPriceLine(const QuoteLines& lines, bool afterNetCharges,
                          ColumnCount count = ColumnCount::bytes);

}  // namespace rovezizi

#endif
