#ifndef ROVEZIZI_CLI_REPORT_QUOTECHANGES_H
#define ROVEZIZI_CLI_REPORT_QUOTECHANGES_H

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "PriceReport.h"

namespace rovezizi {

// The lines a job wrote into a quote, by the system they stand in (0: the
// overall summary before the first system heading), each with its number in
// the output.
using WrittenLines = std::unordered_map<std::uint32_t, std::vector<WrittenLine>>;

// Compares the quote `before` (its lines, each ended by '\n', in the order
// the job writes them) with `after` (the quote the job wrote) and gives every
// line of `after` that is not a line of `before` at that place: the lines
// the job changed or inserted. Takes time linear in the lines, since the
// job only changes lines and inserts a few between them.
WrittenLines writtenLines(const std::string& before, const std::string& after);

}  // namespace rovezizi

#endif
