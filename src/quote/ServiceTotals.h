#ifndef ROVEZIZI_QUOTE_SERVICETOTALS_H
#define ROVEZIZI_QUOTE_SERVICETOTALS_H

#include <string>
#include <vector>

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
// the amounts after "Net Charges" show none.
//
// Gives true when the first line was inserted. Otherwise `lines` is
// unchanged and, when `errorOutput` is given, a text saying why is stored in
// it. Never writes any log line, never writes before a line's first column.
bool insertExtendedLine(std::vector<std::string>& lines, const std::string& sectionName,
                        const std::string& priceText, std::string* errorOutput);

// The "Service Section Totals" section, then, only when that succeeded, the
// "Overall System Order" section of `lines` get their "Extended HWMA" lines
// (insertExtendedLine). Gives true when both did; lines inserted for the
// first section stay when the second fails.
bool setServiceTotals(std::vector<std::string>& lines, const std::string& priceText,
                      std::string* errorOutput);

}  // namespace rovezizi

#endif
