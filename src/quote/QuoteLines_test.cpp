#include "quote/QuoteLines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace rovezizi {
namespace {

// Read lines, inserted lines and changed lines come back in list order,
// whichever store holds them, and a change made twice keeps the last.
TEST(QuoteLines, InsertedAndChangedLinesMergeInOrder) {
    QuoteLines lines = {"first", "", "third"};
    lines.push_back(std::string("with\0nul\r", 9));
    lines.insert(0, "before all");
    lines.insert(3, "before third");
    lines.insert(lines.size(), "last");
    lines.replace(1, "first, changed");
    lines.replace(1, "first, changed again");
    lines.replace(3, "before third, changed");
    lines.push_back("appended after inserts");

    EXPECT_EQ(lines, (QuoteLines{"before all", "first, changed again", "", "before third, changed",
                                 "third", std::string_view("with\0nul\r", 9), "last",
                                 "appended after inserts"}));
    EXPECT_NE(lines, (QuoteLines{"before all"}));
}

// The text given may be a view of the list's own lines, in either store,
// even when storing it makes room.
TEST(QuoteLines, TakesItsOwnLinesAsText) {
    const std::string_view longer = "an inserted line longer than fifteen bytes";
    QuoteLines lines = {"read line", "second"};
    lines.insert(0, longer);
    lines.insert(0, lines[0]);
    lines.replace(3, lines[1]);
    for (int i = 0; i < 20; ++i) lines.replace(2, lines[3]);
    EXPECT_EQ(lines, (QuoteLines{longer, longer, longer, longer}));
    lines.replace(0, lines[0].substr(3));
    EXPECT_EQ(lines[0], longer.substr(3));
}

// A copy holds lines of its own: changing one list leaves the other.
TEST(QuoteLines, CopiesAreIndependent) {
    QuoteLines original = {"a", "b"};
    QuoteLines copy = original;
    copy.replace(0, "changed");
    copy.insert(1, "inserted");
    original.shrink();
    EXPECT_EQ(original, (QuoteLines{"a", "b"}));
    EXPECT_EQ(copy, (QuoteLines{"changed", "inserted", "b"}));
}

TEST(QuoteLines, WritesEachLineWithItsEnd) {
    QuoteLines lines = {"one", "", "three\r"};
    lines.insert(1, "inserted");
    std::ostringstream out;
    EXPECT_TRUE(lines.writeTo(out));
    EXPECT_EQ(out.str(), "one\ninserted\n\nthree\r\n");

    std::ostringstream failing;
    failing.setstate(std::ios::badbit);
    EXPECT_FALSE(lines.writeTo(failing));
    EXPECT_TRUE(QuoteLines().writeTo(failing));
}

}  // namespace
}  // namespace rovezizi
