#ifndef ROVEZIZI_QUOTE_FEATUREPRICE_H
#define ROVEZIZI_QUOTE_FEATUREPRICE_H

#include <cstdint>
#include <string>

#include "quote/TXT_Config.h"

namespace rovezizi {

// Places `priceText` (an amount, or a word such as "Not Found") on the
// maintenance feature line of system `systemNumber`: on every line of the
// system's service products section whose word 1 is the feature's key (the
// last part of a code such as "5309-M14-0021", else the whole code with "-"
// read as blanks) and that holds "N/C". The "N/C" is blanked and the price
// written so that it ends on the column of the "C" (from column 1 when it is
// too long for that); an amount is followed by three blanks and "OTC". A CR
// that ends a line (a CR LF line end read as bytes) stays at its end.
//
// Gives true when at least one line got the price. Otherwise no line is
// changed and, when `errorOutput` is given, a text saying why is stored in it
// (none when the system has no detail lines). A system number the quote does
// not show adds an empty system to it. Never writes any log line.
bool setFeaturePrice(TXT_Config& quote, std::uint32_t systemNumber, const std::string& feature,
                     const std::string& priceText, std::string* errorOutput);

}  // namespace rovezizi

#endif
