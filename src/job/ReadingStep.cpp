/*
 * Begins a reading step: the counters are reset, a null name is refused, then the input is opened.
 */
#include "job/ReadingStep.h"

#include "job/ErrorTexts.h"

namespace rovezizi {

bool beginReading(JobState& job, const char* fileName, InputFile& input) {
    job.reset();
    if (fileName == nullptr) {
        job.setError(errors::kBadParameters);
        return false;
    }
    return job.openInput(fileName, input);
}

}  // namespace rovezizi
