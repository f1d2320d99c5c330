#ifndef ROVEZIZI_QUOTE_TEXTQUOTEREADER_H
#define ROVEZIZI_QUOTE_TEXTQUOTEREADER_H

#include "job/JobState.h"
#include "quote/TXT_Config.h"

namespace rovezizi {

// Reads the text quote `fileName` line by line into `quote`; `job` is reset
// first. True when the whole file was read and no error is pending; a
// failure leaves its text in `job`.
bool readTextQuote(JobState& job, TXT_Config& quote, const char* fileName);

}  // namespace rovezizi

#endif
