/*
 * Checks that writes into a caller's buffer stay within the size they are given. A table runs the
 * fit check and the write on the same text and size, over a filling of '#' that shows which bytes
 * were left alone.
 */
#include "xqr/BufferText.h"

#include <gtest/gtest.h>

#include <string>

namespace rovezizi::xqr {
namespace {

TEST(BufferText, WritesWithinTheSizeGivenAndCutsOnlyWhenAsked) {
    struct Case {
        const char* text;
        std::int32_t size;
        bool fits;
        const char* written;  // the buffer's bytes up to the first untouched one
    } cases[] = {
        {"12.50", 6, true, "12.50"}, {"12.50", 5, false, "12.5"}, {"", 1, true, ""},
        {"", 0, false, "#"},         {"x", -3, false, "#"},       {"NF", 8, true, "NF"},
    };
    for (const Case& c : cases) {
        std::string buffer(12, '#');
        EXPECT_EQ(fitsBuffer(c.text, buffer.data(), c.size), c.fits) << c.text << " " << c.size;
        writeBufferText(c.text, buffer.data(), c.size);
        const std::size_t zero = buffer.find('\0');
        // With a size of 0 or less no zero is written and find gives npos; the first '#' then
        // stands for an untouched buffer.
        const std::string shown =
            zero == std::string::npos ? buffer.substr(0, 1) : buffer.substr(0, zero);
        EXPECT_EQ(shown, c.written) << c.text << " " << c.size;
        // A size of -3 counts as 0 here, as casting it directly would give substr an offset far
        // past the end.
        const std::size_t touched = c.size > 0 ? static_cast<std::size_t>(c.size) : 0;
        EXPECT_EQ(buffer.substr(touched), std::string(12 - touched, '#'))
            << c.text << " " << c.size;
    }
}

TEST(BufferText, NullBuffersHoldNothing) {
    EXPECT_FALSE(fitsBuffer("", nullptr, 10));
    writeBufferText("12.50", nullptr, 10);
    clearBufferText(nullptr, 10);
    char buffer[2] = {'a', 'b'};
    clearBufferText(buffer, 0);
    EXPECT_EQ(buffer[0], 'a');
    clearBufferText(buffer, 2);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[1], 'b');
}

}  // namespace
}  // namespace rovezizi::xqr
