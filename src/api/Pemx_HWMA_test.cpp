#include "api/Pemx_HWMA.h"

#include <cstring>
#include <ios>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>

#include "TestSupport.h"
#include "records/ConfigRecord.h"
#include "rovezizi.h"

namespace rovezizi {
namespace {

class PricingObject : public test::TempFolderTest {};

TEST(CopyBounded, FillsTheRestWithZeroBytes) {
    struct Case {
        const char* source;
        std::size_t n;
        std::string expected;  // n + 1 bytes
    } cases[] = {
        {"abc", 5, std::string("abc\0\0\0", 6)}, {"abcdef", 3, std::string("abc\0", 4)},
        {"abc", 0, std::string("\0", 1)},        {nullptr, 3, std::string("\0", 1)},
        {"", 2, std::string("\0\0\0", 3)},
    };
    for (const Case& c : cases) {
        char buffer[8];
        std::memset(buffer, 'x', sizeof buffer);
        copyBounded(buffer, c.source, c.n);
        EXPECT_EQ(std::string(buffer, c.expected.size()), c.expected) << c.n;
    }
    copyBounded(nullptr, "abc", 3);  // a null destination is left alone
}

TEST_F(PricingObject, ReadRecordCountsLinesAndKeepsALastLineWithoutLineEnd) {
    Pemx_HWMA pricing;
    ConfigRecord record;
    std::istringstream empty("");
    EXPECT_FALSE(pricing.readRecord(empty, record));
    EXPECT_EQ(pricing.recsIn, 0);

    std::istringstream lines("00a\n\n07 last");
    EXPECT_TRUE(pricing.readRecord(lines, record));
    EXPECT_STREQ(record.text(), "00a");
    EXPECT_TRUE(pricing.readRecord(lines, record));
    EXPECT_EQ(record.length(), 0);
    EXPECT_TRUE(pricing.readRecord(lines, record));
    EXPECT_STREQ(record.text(), "07 last");
    EXPECT_FALSE(pricing.readRecord(lines, record));
    EXPECT_EQ(pricing.recsIn, 3);
}

// A stream buffer that gives `text`, then fails the next read by throwing,
// as a file stream's buffer does when the system's read fails.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::string text) : text_(std::move(text)) {
        setg(&text_[0], &text_[0], &text_[0] + text_.size());
    }

protected:
    int_type underflow() override { throw std::ios_base::failure("read error"); }

private:
    std::string text_;
};

TEST_F(PricingObject, AReadErrorEndsTheReadingAndIsReported) {
    FailingBuffer buffer("00a\n07 cut");
    std::istream input(&buffer);
    Pemx_HWMA pricing;
    ConfigRecord record;
    EXPECT_TRUE(pricing.readRecord(input, record));
    EXPECT_STREQ(record.text(), "00a");
    int more = 0;
    while (more < 3 && pricing.readRecord(input, record)) ++more;
    EXPECT_LT(more, 3);
    EXPECT_FALSE(pricing.checkReadComplete(input, "order.rpt"));
    EXPECT_EQ(pricing.errorText(), "Unable to read file order.rpt");
}

TEST_F(PricingObject, CopyFileCopiesEveryByteAndFailsWithoutASource) {
    std::string content;
    for (int i = 0; i < 25000; ++i) content += static_cast<char>(i % 251);
    test::writeFile("source.bin", content);
    Pemx_HWMA pricing;
    EXPECT_TRUE(pricing.copyFile("source.bin", "copy.bin"));
    EXPECT_EQ(test::readFile("copy.bin"), content);
    EXPECT_FALSE(pricing.copyFile("missing.bin", "copy2.bin"));
    EXPECT_FALSE(test::fileExists("copy2.bin"));
}

// The error buffer rules of every export, shown on the eligibility check of
// a file that does not exist.
TEST_F(PricingObject, ExportsCopyTheErrorTextIntoTheCallersBuffer) {
    const std::string text = "Unable to open file missing.rpt";
    char buffer[64];

    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(containsHWMA_Data("missing.rpt", buffer, 1), -1);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[1], 'x');

    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(containsHWMA_Data("missing.rpt", buffer, 11), -1);
    EXPECT_EQ(std::string(buffer, 11), std::string("Unable to \0", 11));
    EXPECT_EQ(buffer[11], 'x');

    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(containsHWMA_Data("missing.rpt", buffer, 40), -1);
    EXPECT_EQ(std::string(buffer, 40), text + std::string(40 - text.size(), '\0'));
    EXPECT_EQ(buffer[40], 'x');

    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(containsHWMA_Data("missing.rpt", buffer, 0), -1);
    EXPECT_EQ(containsHWMA_Data("missing.rpt", buffer, -5), -1);
    EXPECT_EQ(containsHWMA_Data("missing.rpt", nullptr, 40), -1);
    EXPECT_EQ(buffer[0], 'x');

    EXPECT_EQ(containsHWMA_Data(nullptr, buffer, 40), -1);
    EXPECT_STREQ(buffer, "Bad Parms");
}

TEST_F(PricingObject, ASuccessfulJobLeavesTheBufferUntouched) {
    test::writeFile("empty.rpt", "");
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(containsHWMA_Data("empty.rpt", buffer, 16), 0);
    EXPECT_EQ(std::string(buffer, 16), std::string(16, 'x'));
}

}  // namespace
}  // namespace rovezizi
