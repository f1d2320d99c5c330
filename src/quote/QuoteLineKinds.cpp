#include "quote/QuoteLineKinds.h"

#include <limits>

#include "quote/QuoteWords.h"

namespace rovezizi {

std::uint32_t systemHeadingNumber(std::string_view line) {
    // Every line read is asked; a search for "System" turns most away
    // sooner than walking to their first word.
    if (line.find("System") == std::string_view::npos) return 0;
    // Four words at least: the walk stops at the fourth.
    if (!wordIs(line, 1, "System") || wordAt(line, 4).empty()) return 0;
    constexpr std::uint32_t kLargest = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t number = 0;
    for (char c : wordAt(line, 2)) {
        if (c < '0' || c > '9') return 0;
        const auto digit = static_cast<std::uint32_t>(c - '0');
        number = number > (kLargest - digit) / 10 ? kLargest : number * 10 + digit;
    }
    return number;
}

bool isDetailHeading(std::string_view line) {
    return systemHeadingNumber(line) != 0 && wordAt(line, 4) != "Summary";
}

bool isServiceStart(std::string_view line) {
    // Every detail line is asked; most hold no "Initial" at all, and a search
    // for it is far cheaper than walking to word 4.
    if (line.find("Initial") == std::string_view::npos) return false;
    return (wordIs(line, 1, "Initial") && wordIs(line, 2, "Service")) ||
           (wordIs(line, 4, "Initial") && wordIs(line, 5, "Service"));
}

bool isAmountLine(std::string_view line) {
    // Asked of every line of a totals list; most hold neither text at all.
    if (line.find("Purchase") == std::string_view::npos &&
        line.find("OTC") == std::string_view::npos) {
        return false;
    }
    const std::string_view first = wordAt(line, 1);
    return first.find("Purchase") != std::string_view::npos ||
           first.find("OTC") != std::string_view::npos;
}

}  // namespace rovezizi
