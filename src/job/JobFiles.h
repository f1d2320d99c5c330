#ifndef ROVEZIZI_JOB_JOBFILES_H
#define ROVEZIZI_JOB_JOBFILES_H

#include <string>
#include <vector>

#include "platform/Status.h"

namespace rovezizi {

// The name of the temporary file through which a job replaces `input`: the
// input's file-name part cut after its first "." and followed by "$$$"
// ("C:\my.dir\order.rpt" gives "C:\my.dir\order.$$$"), or the whole name
// followed by "$$$" when that part has no ".". While the name would name one
// of `filesRead` (the job's own inputs), one more "$" is appended, at most 16
// times, so that a job never writes over a file it reads; then a failure
// that names the name tried first.
Result<std::string> temporaryNameFor(const std::string& input,
                                     const std::vector<std::string>& filesRead);

// `name`, with "$" appended while it would name one of `filesRead`, at most
// 16 times; then a failure that names `name`.
Result<std::string> nameApartFrom(const std::string& name,
                                  const std::vector<std::string>& filesRead);

// The names a job may give its temporary file for `input`, in the order it
// tries them: the first one ("order.rpt" gives "order.$$$"), then that with
// 1 to 16 more "$".
std::vector<std::string> temporaryCandidates(const std::string& input);

// True when `name` names one of `files` (in any form).
bool namesAnyOf(const std::string& name, const std::vector<std::string>& files);

// True when a job on `input` with the output name `output` replaces its input:
// the output is null or empty, or names the input's file (in any form).
bool replacesInput(const char* input, const char* output);

// `text`, or an empty text for null.
inline std::string orEmpty(const char* text) {
    return text == nullptr ? std::string() : text;
}

}  // namespace rovezizi

#endif
