#ifndef ROVEZIZI_QUOTE_SERVICETOTALS_H
#define ROVEZIZI_QUOTE_SERVICETOTALS_H

#include <string>

#include "platform/Status.h"
#include "quote/QuoteLines.h"
#include "quote/TextColumns.h"

namespace rovezizi {

// Inserts "Extended HWMA" lines with `priceText` (an amount, or a word such as
// "No Price") below the totals section `sectionName` of `lines` (a system's
// `totals` or the quote's `summaries`), laid out in the columns of the
// list's own amount lines so that the new amount ends where the printed
// ones end, with their currency text beside it (amounts only).
//
// The first separator line (36 underscores) after the heading gets a line in
// the layout of the list's first amount line with a decimal separator. A
// "Service Section Totals" section also gets, below the next separator, a
// line in the layout of the amount lines after "Net Charges", followed by
// "    Overall service order (Net Charges)" unless a line containing
// "Overall" came between. The digit groups of `priceText` are dropped when
// the amounts after "Net Charges" show four or more digits without groups.
//
// Nothing overlaps: a currency before the amount stays at its printed
// column while the amount fits and otherwise moves left, keeping its printed
// gap; "Extended HWMA" is never written over: where the line lacks room
// the amount and its currency move right, one blank after it, and the line
// grows. Columns count as `count` says.
//
// Fails, with `lines` unchanged and a text saying why, when the section or
// its separator line is missing. Never writes any log line.
Status insertExtendedLine(QuoteLines& lines, const std::string& sectionName,
                          const std::string& priceText, ColumnCount count = ColumnCount::bytes);

// The "Service Section Totals" section, then, only when that succeeded, the
// "Overall System Order" section of `lines` get their "Extended HWMA" lines
// (insertExtendedLine). Fails when either did; lines inserted for the first
// section stay when the second fails.
Status setServiceTotals(QuoteLines& lines, const std::string& priceText,
                        ColumnCount count = ColumnCount::bytes);

}  // namespace rovezizi

#endif
