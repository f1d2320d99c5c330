#ifndef ROVEZIZI_QUOTE_PRICELINESCAN_H
#define ROVEZIZI_QUOTE_PRICELINESCAN_H

#include <cstddef>
#include <string>
#include <vector>

namespace rovezizi {

// Reads the amount layout of the configurator's own amount lines in `lines`:
// the lines whose word 1 contains "Purchase" or "OTC". With
// `afterNetCharges` set, only amount lines after the first line containing
// "Net Charges" count. The lines are walked from the first; the first amount
// line whose amount shows a decimal separator ends the walk, and when none
// does the outputs hold what the last amount line examined gave (with
// `decimal` empty).
//
// Every output is optional (nullptr = not wanted); those given start empty
// or 0:
//   currency        the currency text: before the amount (a word of its own
//                   or glued to it) or the word after it
//   thousand        the thousands separator; a single blank for amounts whose
//                   digit groups are separate words; may be empty
//   decimal         the decimal separator; empty when no line had one
//   lineLength      the length of the line that gave the layout
//   currencyColumn  the 1-based column of the currency text, taken from the
//                   line that gave the currency
//   amountEnd       the column just after the amount's last character
//   hasThousand     the amount shows digit groups
//   glued           the line that ended the walk holds a currency glued to its
//                   amount (a two-word line such as "Purchase $12,345.67")
// Never reads outside the lines and never changes them.
void scanPriceLine(const std::vector<std::string>& lines, bool afterNetCharges,
                   std::string* currency, std::string* thousand, std::string* decimal,
                   std::size_t* lineLength, std::size_t* currencyColumn, std::size_t* amountEnd,
                   bool* hasThousand, bool* glued);

}  // namespace rovezizi

#endif
