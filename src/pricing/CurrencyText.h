#ifndef ROVEZIZI_PRICING_CURRENCYTEXT_H
#define ROVEZIZI_PRICING_CURRENCYTEXT_H

#include <string>
#include <string_view>

#include "records/ConfigRecord.h"

namespace rovezizi {

// The text of the currency record that the add job writes after the
// classification record: "currency=" symbol "^thousend=" thousands
// separator "^decimal=" decimal separator "^", each value as given.
std::string currencyText(std::string_view symbol, std::string_view thousand,
                         std::string_view decimal);

// True when `record` is a text record tagged "EMA" exactly whose text has
// the form of a currency text, whatever its values: "currency=", then
// "^thousend=", then "^decimal=", and a last "^" (blanks and carriage
// returns after it aside). Reads the record in place.
bool isCurrencyTextRecord(const ConfigRecord& record);

}  // namespace rovezizi

#endif
