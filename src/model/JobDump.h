#ifndef ROVEZIZI_MODEL_JOBDUMP_H
#define ROVEZIZI_MODEL_JOBDUMP_H

#include <string>

#include "job/JobState.h"
#include "model/HwmaConfig.h"

namespace rovezizi {

// The class dump that the quote update logs at its end: "Pemx_HWMA: records
// read '<recsIn>' error buffer '<error text>' the hwma configuration : ",
// a line end, then the model's own dump.
std::string jobDumpText(const JobState& job, const HwmaConfig& config);

}  // namespace rovezizi

#endif
