#ifndef ROVEZIZI_MODEL_JOBDUMP_H
#define ROVEZIZI_MODEL_JOBDUMP_H

#include <functional>
#include <string>
#include <string_view>

#include "job/JobState.h"
#include "model/HwmaConfig.h"

namespace rovezizi {

// Takes the class dump piece by piece, in order.
using DumpOutput = std::function<void(std::string_view piece)>;

// The class dump that the quote update logs at its end: "Pemx_HWMA: records
// read '<recsIn>' error buffer '<error text>' the hwma configuration : ", a
// line end, the configuration's line, then each system's line followed by
// the lines of its products and their features, as walkProducts meets them
// with `pricedFile`. Written into `out` a few kilobytes at a time, so that
// the dump of an order of any size is never held whole.
void writeJobDump(const JobState& job, const HwmaConfig& config, const char* pricedFile,
                  const DumpOutput& out);

// The class dump of the products `config` holds, as one string.
std::string jobDumpText(const JobState& job, const HwmaConfig& config);

}  // namespace rovezizi

#endif
