/*
 * Checks byte for byte what reaches a caller's buffer, first from copyBounded alone and then
 * through the exported eligibility check. The buffers start out full of 'x', so a byte written too
 * far, or not written at all, shows up.
 */
#include "api/Pemx_HWMA.h"

#include <cstring>
#include <string>

#include "TestSupport.h"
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
        // Compared by length and not as a C string, so that the zero bytes after the text count
        // too. For the null source that is one byte, although n is 3.
        EXPECT_EQ(std::string(buffer, c.expected.size()), c.expected) << c.n;
    }
    copyBounded(nullptr, "abc", 3);  // a null destination is left alone
}

// The error buffer rules of every export, shown on the eligibility check of
// a file that does not exist.
TEST_F(PricingObject, ExportsCopyTheErrorTextIntoTheCallersBuffer) {
    const std::string text = "Unable to open file missing.rpt";
    char buffer[64];

    std::memset(buffer, 'x', sizeof buffer);
    // A length of 1 leaves room for the terminating zero alone.
    EXPECT_EQ(containsHWMA_Data("missing.rpt", buffer, 1), -1);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[1], 'x');

    std::memset(buffer, 'x', sizeof buffer);
    // Length 11 means at most 10 characters: "Unable to " fills positions 0 to 9, the zero goes to
    // 10, and 11 stays as it was.
    EXPECT_EQ(containsHWMA_Data("missing.rpt", buffer, 11), -1);
    EXPECT_EQ(std::string(buffer, 11), std::string("Unable to \0", 11));
    EXPECT_EQ(buffer[11], 'x');

    std::memset(buffer, 'x', sizeof buffer);
    // The text has 31 characters, so positions 31 to 39 must all be zero.
    EXPECT_EQ(containsHWMA_Data("missing.rpt", buffer, 40), -1);
    EXPECT_EQ(std::string(buffer, 40), text + std::string(40 - text.size(), '\0'));
    EXPECT_EQ(buffer[40], 'x');

    std::memset(buffer, 'x', sizeof buffer);
    // Without a usable buffer the job still reports -1; the one check after the three calls shows
    // that none of them wrote.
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
    // An empty file is answered with 0 and is not a failure, so runJob copies nothing.
    EXPECT_EQ(containsHWMA_Data("empty.rpt", buffer, 16), 0);
    EXPECT_EQ(std::string(buffer, 16), std::string(16, 'x'));
}

}  // namespace
}  // namespace rovezizi
