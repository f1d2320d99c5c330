#include "quote/TextQuoteReader.h"

#include <fstream>
#include <string>

#include "job/ErrorTexts.h"

namespace rovezizi {

bool readTextQuote(JobState& job, TXT_Config& quote, const char* fileName) {
    job.reset();
    if (fileName == nullptr) {
        job.setError(errors::kBadParameters);
        return false;
    }
    std::ifstream input;
    if (!job.openInput(fileName, input)) return false;
    std::string line;
    while (!job.hasError() && std::getline(input, line)) quote.addLine(line);
    if (!job.hasError()) job.checkReadComplete(input, fileName);
    return !job.hasError();
}

}  // namespace rovezizi
