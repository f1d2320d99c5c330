#ifndef ROVEZIZI_QUOTE_TXT_CONFIG_H
#define ROVEZIZI_QUOTE_TXT_CONFIG_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/HwmaItem.h"
#include "quote/QuoteLines.h"
#include "quote/TXT_System.h"

namespace rovezizi {

// A text quote held as lines grouped by system: the overall summary (every
// line before the first system heading), then per system its summary
// (`totals`) and its detail (`rest`). Nothing is parsed into numbers; lines
// are kept exactly as given, and written back list by list, system by system
// in the order the systems first appeared. `id` 0, `qty` 1, empty name and
// description. Owns its systems and all lines. Moves, never copies.
class TXT_Config : public HwmaItem {
public:
    // An empty quote: no lines, no systems, no conventions.
    TXT_Config();

    // The currency conventions of the quote's overall summary, set when the
    // first system heading is routed: the currency text (may stay empty), the
    // thousands separator (may be empty or a blank), the decimal separator
    // (empty when the summary shows no amount with one).
    std::string currency;
    std::string thousand;
    std::string decimal;
    // Two-letter country code of the priced configuration (setCountry).
    std::string country;
    // Number of the system whose heading was routed last; 0 before the first.
    std::uint32_t currentSystem = 0;
    // The lines before the first system heading, in order.
    QuoteLines summaries;

    // Routes one line of the quote (without its line end): before the first
    // system heading to `summaries`; after it to the system last named, to its
    // `totals` until its detail heading opens its `rest`. When the first
    // system heading arrives, the currency conventions are read from the
    // amount lines after "Net Charges" in `summaries`. Every line is kept.
    void addLine(std::string_view line);

    // The system numbered `number`; created empty and appended when the quote
    // has none yet. The reference stays valid as long as the quote lives.
    TXT_System& findOrAddSystem(std::uint32_t number);

    // The systems in order of first appearance; numbers unique.
    const std::vector<std::unique_ptr<TXT_System>>& systems() const { return systems_; }

    // Stores the country; a code containing "SE" switches the separators to
    // whole amounts grouped by "." (`decimal` empty, `thousand` ".").
    void setCountry(const std::string& code);

    // True when the country's rule replaces the notation of the quote's own
    // amounts (a code containing "SE"); `decimal` and `thousand` then hold
    // the rule's separators.
    bool countryFixesNotation() const;

    // True when a system's service products section (from its first service
    // products start to the end of its `rest`) contains "Not found".
    // Summaries and lines before the section are never searched.
    bool hasNotFoundPrices() const;

    // Writes `summaries`, then every system's `totals` and `rest`, each line
    // followed by '\n', flushing after each line. Gives true when every
    // write succeeded; stops at the first that failed.
    bool writeTextQuote(std::ostream& out) const;

private:
    // The index in `systems_` of the system numbered `number`, added when
    // missing.
    std::size_t indexOf(std::uint32_t number);

    std::vector<std::unique_ptr<TXT_System>> systems_;
    // System number to its index in `systems_`, so that routing a line never
    // walks the systems.
    std::unordered_map<std::uint32_t, std::size_t> byNumber_;
    // The index of the system that addLine routed to last; checked against
    // `currentSystem` before it is used.
    std::size_t routedIndex_ = 0;
};

}  // namespace rovezizi

#endif
