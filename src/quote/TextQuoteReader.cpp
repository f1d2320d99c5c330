#include "quote/TextQuoteReader.h"

#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "job/ReadingStep.h"

namespace rovezizi {

namespace {

// Read in blocks this large; a line longer than a block is gathered across
// blocks.
constexpr std::size_t kBlockSize = 65536;

}  // namespace

// The lines are cut at each '\n' as getline cuts them: the bytes after the
// last one are a line of their own when there are any, and a '\r' stays in
// its line. The stream's own reading (text mode) is kept, so line ends read
// the same as line by line.
bool readTextQuote(JobState& job, TXT_Config& quote, const char* fileName) {
    std::ifstream input;
    if (!beginReading(job, fileName, input)) return false;
    std::vector<char> block(kBlockSize);
    // The start of a line that the block before ended in.
    std::string carried;
    while (!job.hasError() && input) {
        input.read(block.data(), static_cast<std::streamsize>(block.size()));
        const auto got = static_cast<std::size_t>(input.gcount());
        const char* at = block.data();
        const char* const end = at + got;
        while (at != end) {
            const auto* feed =
                static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
            if (feed == nullptr) {
                carried.append(at, end);
                break;
            }
            if (carried.empty()) {
                quote.addLine(std::string_view(at, static_cast<std::size_t>(feed - at)));
            } else {
                carried.append(at, feed);
                quote.addLine(carried);
                carried.clear();
            }
            at = feed + 1;
        }
    }
    if (!job.hasError() && !input.bad() && !carried.empty()) quote.addLine(carried);
    if (!job.hasError()) job.checkReadComplete(input, fileName);
    return !job.hasError();
}

}  // namespace rovezizi
