/*
 * Turns a price text with an optional unit letter into a yearly amount: "10M" gives 120, "10A" and
 * "10" give 10.
 */
#include "model/PriceValue.h"

#include <algorithm>
#include <cmath>

#include "model/NumberText.h"

namespace rovezizi {

double priceValue(const std::string& text) {
    std::string units = text;
    for (char& c : units) {
        if (c == 'y' || c == 'm' || c == 'a') c = static_cast<char>(c - 'a' + 'A');
    }
    const bool monthly = units.find('M') != std::string::npos;
    const char unit = monthly ? 'M' : units.find('A') != std::string::npos ? 'A' : 'Y';
    // Dropping the letter lets one ahead of the digits pass: "M10" also gives 120.
    units.erase(std::remove(units.begin(), units.end(), unit), units.end());
    if (!monthly) return decimalValue(units);
    const double yearly = decimalValue(units) * 12.0;
    return std::isfinite(yearly) ? yearly : 0.0;
}

}  // namespace rovezizi
