#ifndef ROVEZIZI_PRICING_ENABLEDCOUNTRIES_H
#define ROVEZIZI_PRICING_ENABLEDCOUNTRIES_H

#include <string>

namespace rovezizi {

// The countries for which maintenance prices are offered, two-letter codes
// each followed by one blank.
inline constexpr const char* kEnabledCountries =
    "AT BE CZ DK EE FI FR DE GR NL IE IL IT LV LI LT LU NO PL PT SI SK ZA ES SE CH GB ";

// True when `code` is one whole entry of the enabled countries; an empty or
// shortened code ("D") is not.
bool isEnabledCountry(const std::string& code);

}  // namespace rovezizi

#endif
