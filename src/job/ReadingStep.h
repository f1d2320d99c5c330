#ifndef ROVEZIZI_JOB_READINGSTEP_H
#define ROVEZIZI_JOB_READINGSTEP_H

#include "job/JobState.h"

namespace rovezizi {

// The start of a step that reads one whole file (the priced configuration,
// the text quote): resets `job`, stores "Bad Parms" for a null name and
// opens `fileName` into `input`. True when the file is open; otherwise the
// reason is in `job`.
bool beginReading(JobState& job, const char* fileName, InputFile& input);

}  // namespace rovezizi

#endif
