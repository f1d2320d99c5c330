#ifndef ROVEZIZI_QUOTE_TXT_SYSTEM_H
#define ROVEZIZI_QUOTE_TXT_SYSTEM_H

#include <cstdint>
#include <string>

#include "model/HwmaItem.h"
#include "quote/QuoteLines.h"

namespace rovezizi {

// One system of a text quote, held as the lines the quote printed for it.
// `id` is the system number of its headings (qty 1, empty name and
// description). The lines are kept exactly as read; the rewriting changes
// them in place or inserts lines after a given one.
class TXT_System : public HwmaItem {
public:
    // An empty system with `id` = `number`.
    explicit TXT_System(std::uint32_t number);

    // The system's summary: every line routed to it before its detail heading.
    QuoteLines totals;
    // The system's detail: from its detail heading on.
    QuoteLines rest;
};

}  // namespace rovezizi

#endif
