/*
 * Checks the text conversions against fixed examples and, for decimals, against std::to_chars as
 * the reference. The cases aim at the borders between the quick and the general paths and at bytes
 * that only look like UTF-8.
 */
#include "ReportText.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace rovezizi {
namespace {

// The cases cover whole amounts, one decimal, a sum that just misses 0.3, and 1e21, which is
// beyond the limit of the quick form.
TEST(ReportText, DecimalTextIsTheShortestPlainTextThatReadsBack) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {120.0, "120"},
        {0.0, "0"},
        {0.1, "0.1"},
        {1234.5, "1234.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e21, "1000000000000000000000"},
        {0.000001, "0.000001"},
        {11060.0, "11060"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decimalText(c.value), c.text);
        // Exact equality is intended here: the text must give back the same double, not one close
        // to it.
        EXPECT_EQ(std::strtod(decimalText(c.value).c_str(), nullptr), c.value);
    }
}

// The quick form for amounts of whole hundredths gives exactly the shortest
// text of the general conversion.
TEST(ReportText, DecimalTextOfHundredthsIsTheShortestToo) {
    const auto shortest = [](double value) {
        std::array<char, 400> digits{};
        const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                           std::chars_format::fixed);
        return std::string(digits.data(), written.ptr);
    };
    for (std::uint64_t n = 0; n < 200000; n += 7) {
        // The four forms give exact hundredths, products that may be one rounding away from them,
        // sums with the same kind of error, and quarters near 1e12, where doubles are spaced more
        // widely but the quick form still applies.
        for (const double value :
             {static_cast<double>(n) / 100.0, static_cast<double>(n) * 0.01,
              static_cast<double>(n) * 0.1 + 0.2, 1e12 + static_cast<double>(n) / 4.0}) {
            // Stops at the first mismatch and prints the value, which avoids thousands of repeated
            // failures.
            ASSERT_EQ(decimalText(value), shortest(value)) << value;
        }
    }
}

TEST(ReportText, TextThatIsNoUtf8IsReadAsLatin1) {
    struct Case {
        const char* bytes;
        const char* utf8;
    };
    const Case cases[] = {
        {"caf\xC3\xA9", "caf\xC3\xA9"},                          // valid: unchanged
        {"caf\xE9", "caf\xC3\xA9"},                              // E9 alone: é
        {"\xC3\xA9 and \xE9", "\xC3\x83\xC2\xA9 and \xC3\xA9"},  // one text, one reading
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                        // an overlong form is no UTF-8
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},            // nor a surrogate
        {"\xE2\x82", "\xC3\xA2\xC2\x82"},                        // nor a cut sequence
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8Text(c.bytes), c.utf8) << c.bytes;
}

TEST(ReportText, JsonAndHtmlTextsAreEscaped) {
    const auto json = [](const std::string& bytes) {
        // The starting "x" shows that the string is appended and that what stood before it
        // survives.
        std::string out = "x";
        appendJsonString(out, bytes);
        return out;
    };
    EXPECT_EQ(json("a\"b\\c\nd\te\x01"), "x\"a\\\"b\\\\c\\nd\\te\\u0001\"");
    // JSON leaves < & > alone, while the lone E9 byte still becomes its two-byte UTF-8 form.
    EXPECT_EQ(json("<&> caf\xE9"), "x\"<&> caf\xC3\xA9\"");
    EXPECT_EQ(htmlText("R&D <x> \"q\" 'a'"), "R&amp;D &lt;x&gt; &quot;q&quot; &#39;a&#39;");
    // Control characters show as their pictures: nothing is lost or hidden.
    EXPECT_EQ(htmlText(std::string("a\0b\x1b", 4)),
              "a\xE2\x90\x80"
              "b\xE2\x90\x9B");
}

}  // namespace
}  // namespace rovezizi
