#include "records/BlockLineReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "records/ConfigRecord.h"

namespace rovezizi {
namespace {

// The lines of `input` as the jobs read them through ConfigRecord::readLine.
std::vector<std::string> linesByRecord(const std::string& input) {
    std::istringstream in(input);
    std::vector<std::string> lines;
    ConfigRecord record;
    for (;;) {
        const bool good = record.readLine(in, '\n') != 0;
        if (!good && record.length() == 0) return lines;
        lines.emplace_back(record.text(), record.length());
        if (!good) return lines;
    }
}

std::vector<std::string> linesByBlock(const std::string& input, std::size_t blockSize) {
    std::istringstream in(input);
    BlockLineReader reader(in, blockSize);
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.next(line)) lines.emplace_back(line);
    EXPECT_FALSE(reader.next(line)) << "the end stays the end";
    EXPECT_FALSE(in.bad());
    return lines;
}

// Block by block, with blocks smaller than a line, of a line, and of the
// default size, the same lines as one record after the other.
TEST(BlockLineReader, GivesTheLinesThatRecordsAreReadAs) {
    using namespace std::string_literals;
    const std::string longLine(300, 'x');
    const std::string inputs[] = {
        "",
        "\n",
        "\n\n\n",
        "06\n",
        "00ab\r\n06 x\r\n",
        "01\n07 x",
        "a\0b\n\0\n"s,
        longLine + "\n" + longLine,
        "00head\n" + longLine + "\n\n95 last\n",
    };
    for (const std::string& input : inputs) {
        const std::vector<std::string> expected = linesByRecord(input);
        for (const std::size_t blockSize :
             {std::size_t{1}, std::size_t{3}, std::size_t{7}, BlockLineReader::kBlockSize}) {
            EXPECT_EQ(linesByBlock(input, blockSize), expected)
                << "block of " << blockSize << ", input '" << input << "'";
        }
    }
}

// A read that fails gives the lines read whole before it, never the one it
// cut short, and leaves the stream bad.
TEST(BlockLineReader, StopsAtAReadErrorWithoutThePartLine) {
    struct FailingBuffer : std::stringbuf {
        FailingBuffer() : std::stringbuf("00head\n06 cut") {}
        int_type underflow() override {
            const int_type next = std::stringbuf::underflow();
            if (next == traits_type::eof()) throw std::runtime_error("read error");
            return next;
        }
    } failing;
    std::istream in(&failing);
    BlockLineReader reader(in, 4);
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.next(line)) lines.emplace_back(line);
    EXPECT_EQ(lines, std::vector<std::string>{"00head"});
    EXPECT_TRUE(in.bad());
}

}  // namespace
}  // namespace rovezizi
