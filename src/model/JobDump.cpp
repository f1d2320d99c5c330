/*
 * Builds the dump in one string: the job's own line first, then config.appendDump adds the model's
 * text behind it.
 */
#include "model/JobDump.h"

namespace rovezizi {

std::string jobDumpText(const JobState& job, const HwmaConfig& config) {
    std::string text = "Pemx_HWMA: records read '" + std::to_string(job.recsIn) +
                       "' error buffer '" + job.errorText() + "' the hwma configuration : \n";
    config.appendDump(text);
    return text;
}

}  // namespace rovezizi
