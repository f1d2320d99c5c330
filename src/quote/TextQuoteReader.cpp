#include "quote/TextQuoteReader.h"

#include <string_view>

#include "job/ReadingStep.h"
#include "records/BlockLineReader.h"

namespace rovezizi {

// The lines are cut at each '\n' as getline cuts them (BlockLineReader): the
// bytes after the last one are a line of their own when there are any, and
// a '\r' stays in its line. The stream's own reading (text mode) is kept, so
// line ends read the same as line by line.
bool readTextQuote(JobState& job, TXT_Config& quote, const char* fileName) {
    InputFile input;
    if (!beginReading(job, fileName, input)) return false;
    BlockLineReader lines(input);
    std::string_view line;
    while (!job.hasError() && lines.next(line)) quote.addLine(line);
    if (!job.hasError()) job.checkReadComplete(input, fileName);
    return !job.hasError();
}

}  // namespace rovezizi
