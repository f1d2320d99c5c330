#ifndef ROVEZIZI_QUOTE_FEATUREPRICE_H
#define ROVEZIZI_QUOTE_FEATUREPRICE_H

#include <cstdint>
#include <string>

#include "platform/Status.h"
#include "quote/TXT_Config.h"
#include "quote/TextColumns.h"

namespace rovezizi {

// Places `priceText` (an amount, or a word such as "Not Found") on the
// maintenance feature line of system `systemNumber`: on every line of the
// system's service products section whose word 1 is the feature's key (the
// last part of a code such as "5309-M14-0021", else the whole code with "-"
// read as blanks) and that holds "N/C". The "N/C" is blanked and the price
// written so that it ends on the column of the "C"; a price that would reach
// the key or the description goes one blank after them instead. An amount
// is followed by three blanks and "OTC". No text of the line is written
// over: text after "N/C" follows "OTC". A CR that ends a line (a CR LF line
// end read as bytes) stays at its end. Columns count as `count` says.
//
// Gives true when at least one line got the price, false (and success) when
// the system has no detail lines. Fails, with no line changed and a text
// saying why, when the section, the feature's line or its "N/C" is missing.
// A system number the quote does not show adds an empty system to it. Never
// writes any log line.
Result<bool> setFeaturePrice(TXT_Config& quote, std::uint32_t systemNumber,
                             const std::string& feature, const std::string& priceText,
                             ColumnCount count = ColumnCount::bytes);

}  // namespace rovezizi

#endif
