#include "quote/TextQuoteReader.h"

#include <fstream>
#include <string>

#include "job/ReadingStep.h"

namespace rovezizi {

bool readTextQuote(JobState& job, TXT_Config& quote, const char* fileName) {
    std::ifstream input;
    if (!beginReading(job, fileName, input)) return false;
    std::string line;
    while (!job.hasError() && std::getline(input, line)) quote.addLine(line);
    if (!job.hasError()) job.checkReadComplete(input, fileName);
    return !job.hasError();
}

}  // namespace rovezizi
