#ifndef ROVEZIZI_JOB_JOBFRAME_H
#define ROVEZIZI_JOB_JOBFRAME_H

#include <functional>
#include <string>

#include "job/JobState.h"
#include "log/DiagnosticLog.h"

namespace rovezizi {

// The closing log lines of one job, as printf formats: `unsuccessful` takes
// the error text (%s) and is null for a job that logs no such line;
// `returned` takes the result (%d).
struct JobLogTexts {
    const char* unsuccessful;
    const char* returned;
};

// What every job does before and after its own work: resets the job state,
// refuses missing file names with "Bad Parms", logs the entry line, runs the
// clock and, at the end, turns a pending error into -1 and logs the
// "unsuccessful due to errors" and "return" lines. One per job run.
class JobFrame {
public:
    // Resets `job` (the logging switch, its counters); its error text stays.
    JobFrame(JobState& job, const JobLogTexts& texts);

    // Stores "Bad Parms" (logged) and gives -1, the job's result.
    int rejectParameters();

    // Logs `entryLine` as the job's entry line and starts the clock.
    void enter(const std::string& entryLine);

    // The job's result: -1 when an error is pending (the unsuccessful line
    // logged with it), `result` otherwise. When `classDump` is given and the
    // log is on for the job, the class dump's line is logged before the
    // return line, `classDump` writing its text into the line as it makes
    // it; with the log off it is never called.
    int finish(int result, const std::function<void(StreamedLogLine&)>& classDump = nullptr);

private:
    JobState& job_;
    JobLogTexts texts_;
    JobClock clock_;
};

// `text` in single quotes as the entry lines show file names: a null name
// shows as empty.
std::string quotedName(const char* text);

}  // namespace rovezizi

#endif
