/*
 * Checks that digits of several scripts are read from UTF-8, turned into Latin ones with a map
 * back to their byte offsets, and written out again.
 */
#include "money/DigitScripts.h"

#include <gtest/gtest.h>

#include <string>

namespace rovezizi {
namespace {

TEST(DigitScripts, DigitsOfEveryScriptReadAndWrittenBack) {
    // Arabic-Indic 3, Devanagari 7, Adlam 9 (four bytes), a Latin 5.
    const std::string text =
        "\xD9\xA3x\xE0\xA5\xAD\xF0\x9E\xA5\x99"
        "5";
    EXPECT_EQ(digitAt(text, 0).value, 3u);
    EXPECT_EQ(digitAt(text, 0).zero, 0x0660u);
    EXPECT_EQ(digitAt(text, 3).zero, 0x0966u);
    EXPECT_EQ(digitAt(text, 6).length, 4u);
    EXPECT_EQ(digitAt(text, 2).length, 0u);
    EXPECT_EQ(digitAt("\xD9", 0).length, 0u);  // a sequence cut short

    const LatinDigits latin = latinDigits(text);
    EXPECT_TRUE(latin.changed);
    EXPECT_EQ(latin.text, "3x795");
    // Index i of original is the byte where the character behind latin.text[i] starts: 2 + 1 + 3 +
    // 4 bytes stand before the last digit, hence 10. One more entry holds the end, 11.
    EXPECT_EQ(latin.original[2], 3u);
    EXPECT_EQ(latin.original[4], 10u);
    EXPECT_EQ(latin.original[5], text.size());
    EXPECT_FALSE(latinDigits("12.50").changed);

    EXPECT_EQ(inScript("12.5", 0x0966), "\xE0\xA5\xA7\xE0\xA5\xA8.\xE0\xA5\xAB");
    EXPECT_EQ(inScript("12.5", kLatinZero), "12.5");
    EXPECT_EQ(digitOf(0x1E950, 9), "\xF0\x9E\xA5\x99");
}

}  // namespace
}  // namespace rovezizi
