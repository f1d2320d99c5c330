/*
 * Looks a code up as a whole entry of the blank-separated country list.
 */
#include "pricing/EnabledCountries.h"

#include <cstring>

namespace rovezizi {

bool isEnabledCountry(const std::string& code) {
    if (code.empty() || code.find(' ') != std::string::npos) return false;
    const std::string entry = code + " ";
    for (const char* at = kEnabledCountries; (at = std::strstr(at, entry.c_str())) != nullptr;
         ++at) {
        // For "E", the search hits "E " inside "BE ", but a 'B' stands before it, so it is no
        // entry.
        if (at == kEnabledCountries || at[-1] == ' ') return true;
    }
    return false;
}

}  // namespace rovezizi
