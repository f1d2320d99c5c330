#ifndef ROVEZIZI_QUOTE_QUOTENOTATION_H
#define ROVEZIZI_QUOTE_QUOTENOTATION_H

#include <string>
#include <vector>

#include "money/AmountNotation.h"
#include "platform/Status.h"
#include "quote/QuoteLines.h"
#include "quote/TXT_Config.h"
#include "quote/TextColumns.h"

namespace rovezizi {

// The separators of the priced configuration's currency record, consulted
// only where the quote's own amounts leave the notation open.
struct CurrencyConventions {
    std::string thousand;
    std::string decimal;
};

// What learnNotation gives: the notation, and whether any amount line
// showed a mark at all (`found` false: the amounts cannot be read).
struct LearntNotation {
    AmountNotation notation;
    bool found = false;
};

// Learns the notation from every amount line and every line of a totals
// section (from its heading to its last separator line) of one summary
// (`lines`, whose first line is line 1 of the quote) taken together: the
// amounts after "Net Charges" first, then the others, each as
// NotationLearning reads it. An amount such as 3.400 alone is decided by the
// others, then by `record`; when neither decides, or two amounts show
// different numbers of decimals, the failure names the first such line and
// its amount. Where the summary leaves a mark open, fails, or shows no
// decimals, the prices at the end of the summary's other lines and of the
// lines in `detail` (DetailAmount.h) follow, in that order, each where it
// reads in the notation it leads to without a failure and shows no other
// currency than the summary's: such a price may decide what the summary
// leaves open or show decimals it does not, and is passed over otherwise,
// never refused. `found` is true when any amount line or totals section
// line shows an amount. Reads the lines only.
Result<LearntNotation> learnNotation(const QuoteLines& lines, const CurrencyConventions& record,
                                     const std::vector<const QuoteLines*>& detail = {});

// How the update job writes into one quote: the notation of its amounts and
// how its columns count.
struct QuoteForm {
    AmountNotation notation;
    ColumnCount count = ColumnCount::bytes;
};

// True when `quote` has a system heading and its overall summary shows an
// amount: a quote whose amounts can be read at all.
bool showsReadableAmounts(const TXT_Config& quote);

// The form of `quote`: the notation learnt from its overall summary and
// the prices of its systems' lines (with `record` where the amounts leave
// it open), whole amounts grouped by "."
// for a country containing "SE", and the column count of all its lines.
// Fails with the ambiguous-notation text when the notation stays open.
Result<QuoteForm> quoteFormOf(const TXT_Config& quote, const CurrencyConventions& record);

}  // namespace rovezizi

#endif
