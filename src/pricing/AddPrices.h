#ifndef ROVEZIZI_PRICING_ADDPRICES_H
#define ROVEZIZI_PRICING_ADDPRICES_H

#include "job/JobState.h"
#include "pricing/PriceService.h"

namespace rovezizi {

// The add job: copies the configuration report file `inputName` record by
// record to `outputName` (to a temporary file that then replaces the input
// when the output is null, empty or the input itself), adding a currency
// text record after the classification record and replacing each product
// text record where pricing is on by its priced form, asked of `prices`.
// Gives the number of products priced, or -1 with the reason in `job`.
int addPrices(JobState& job, PriceService& prices, const char* inputName, const char* outputName);

}  // namespace rovezizi

#endif
