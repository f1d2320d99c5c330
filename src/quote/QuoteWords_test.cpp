/*
 * Checks the word functions on small fixed lines, fetching words from either end and comparing
 * them in place; the cases aim at where a word stops, what a missing word gives and how long blank
 * runs are passed.
 */
#include "quote/QuoteWords.h"

#include <gtest/gtest.h>

#include <string>

namespace rovezizi {
namespace {

using namespace std::string_literals;

TEST(QuoteWords, SplitsAtTheSixWhiteSpaceCharacters) {
    const std::string line = " \tone\rtwo\n\vthree\f four  ";
    EXPECT_EQ(wordCount(line), 4u);
    EXPECT_EQ(wordAt(line, 1), "one");
    EXPECT_EQ(wordAt(line, 3), "three");
    EXPECT_EQ(wordAt(line, 4), "four");
    EXPECT_EQ(wordFromEnd(line, 1), "four");
    EXPECT_EQ(wordFromEnd(line, 4), "one");
}

TEST(QuoteWords, NulAndHighBytesBelongToWords) {
    // The s suffix keeps the NUL; a plain literal would give a std::string that ends after the
    // "a".
    const std::string line = "a\0b \xe2\x82\xac\xff"s;
    EXPECT_EQ(wordCount(line), 2u);
    EXPECT_EQ(wordAt(line, 1), "a\0b"s);
    EXPECT_EQ(wordFromEnd(line, 1), "\xe2\x82\xac\xff");
}

TEST(QuoteWords, MissingWordsAreEmptyAndMatchNothing) {
    const std::string line = "System 2";
    EXPECT_EQ(wordAt(line, 0), "");
    EXPECT_EQ(wordAt(line, 3), "");
    EXPECT_EQ(wordFromEnd(line, 0), "");
    EXPECT_EQ(wordFromEnd(line, 3), "");
    EXPECT_EQ(wordCount("   \t  "), 0u);
    EXPECT_EQ(wordAt("   ", 1), "");
    EXPECT_TRUE(wordIs(line, 2, "2"));
    // wordAt gives an empty view for word 3, yet an empty text must not count as equal to it, so
    // wordIs returns before it looks at the line.
    EXPECT_FALSE(wordIs(line, 3, ""));
    EXPECT_FALSE(wordIs(line, 1, "system"));
}

// A word matches only whole: neither a part of it nor a text running into
// the next word.
TEST(QuoteWords, WordIsComparesWholeWords) {
    struct Case {
        std::string_view line;
        std::size_t n;
        std::string_view text;
        bool want;
    };
    // "System 12" as text equals the line's bytes and stops at its end, so only the blank inside
    // the text rules it out. In the all-blank line the word's start is the line's size, and the
    // length test fails before a byte is read there.
    const Case cases[] = {
        {"  System 12 Price", 1, "System", true},
        {"System", 1, "System", true},
        {"Systems 12", 1, "System", false},
        {"System 12", 1, "Sys", false},
        {"System 12", 1, "System 12", false},
        {"System\t12", 2, "12", true},
        {"System 12", 2, "12 ", false},
        {"Sys", 1, "System", false},
        {"System 12", 0, "System", false},
        // Blank runs longer than 8 bytes, a tab among them.
        {"                1004     Feature 1004", 3, "1004", true},
        {"       \t         Feature", 1, "Feature", true},
        {"                ", 1, "Feature", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wordIs(c.line, c.n, c.text), c.want) << c.line << " / " << c.text;
    }
}

}  // namespace
}  // namespace rovezizi
