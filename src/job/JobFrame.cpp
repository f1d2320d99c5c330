/*
 * Brackets one job run: construction resets the state, enter() starts the clock, and finish()
 * settles the result and reads that clock for its closing lines.
 */
#include "job/JobFrame.h"

#include "job/ErrorTexts.h"

namespace rovezizi {

JobFrame::JobFrame(JobState& job, const JobLogTexts& texts) : job_(job), texts_(texts) {
    job_.reset();
}

int JobFrame::rejectParameters() {
    job_.setError(errors::kBadParameters);
    return -1;
}

void JobFrame::enter(const std::string& entryLine) {
    ROVEZIZI_LOGF("%s", entryLine.c_str());
    clock_.start();
}

int JobFrame::finish(int result, const std::function<void(StreamedLogLine&)>& classDump) {
    // An error stored before the frame was built counts too, because the reset keeps the error
    // text. The result changes before the return line is logged, so that line shows -1 as well.
    if (job_.hasError()) {
        result = -1;
        if (texts_.unsuccessful != nullptr) {
            ROVEZIZI_LOGF_ELAPSED(clock_.elapsedSeconds(), texts_.unsuccessful,
                                  job_.errorText().c_str());
        }
    }
    if (classDump && loggingOn()) {
        StreamedLogLine line(__FILE__, __LINE__);
        line.append("\n===========Class Dump =============\n");
        classDump(line);
        line.append("===========End Dump================\n");
    }
    ROVEZIZI_LOGF_ELAPSED(clock_.elapsedSeconds(), texts_.returned, result);
    return result;
}

std::string quotedName(const char* text) {
    return "'" + std::string(text == nullptr ? "" : text) + "'";
}

}  // namespace rovezizi
