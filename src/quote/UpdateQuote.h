#ifndef ROVEZIZI_QUOTE_UPDATEQUOTE_H
#define ROVEZIZI_QUOTE_UPDATEQUOTE_H

#include "job/JobState.h"
#include "model/HwmaConfig.h"

namespace rovezizi {

// The quote update job: reads the text quote `textQuoteName` and the priced
// configuration `pricedFileName` (into `config`) and writes the quote with
// each system's maintenance price and the service totals to `outputName` (to
// a temporary file that then replaces the quote when the output is null,
// empty or the quote itself). Gives the number of systems updated, or -1
// with the reason in `job`. Logs the class dump of `job` and `config` at its
// end.
int updateQuote(JobState& job, HwmaConfig& config, const char* textQuoteName,
                const char* pricedFileName, const char* outputName);

}  // namespace rovezizi

#endif
