#include "quote/TextColumns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rovezizi {
namespace {

TEST(TextColumns, AQuoteIsUTF8WhenAllOfItIsAndItHoldsAMultibyteCharacter) {
    struct Case {
        QuoteLines lines;
        ColumnCount want;
    };
    const Case cases[] = {
        {{"Purchase 1.234,56 EUR"}, ColumnCount::bytes},
        {{"Purchase",
          "3\xE2\x80\xAF"
          "400,00 \xE2\x82\xAC"},
         ColumnCount::utf8Characters},
        {{"3\xE2\x80\xAF"
          "400,00",
          "3\xA0"
          "400,00"},
         ColumnCount::bytes},
        {{"\xC0\xAF"}, ColumnCount::bytes},      // an overlong form
        {{"\xED\xA0\x80"}, ColumnCount::bytes},  // a surrogate
        {{"\xE2\x82"}, ColumnCount::bytes},      // cut short
        {{}, ColumnCount::bytes},
        // Past the first eight bytes, at the end of a long line, and in a
        // line after a long one: read 8 bytes at a time up to there.
        {{"Purchase  Total      1.000,00 \xE2\x82\xAC"}, ColumnCount::utf8Characters},
        {{"Purchase  Total      1.000,00 EUR", "Hardware 12345678 \xE2\x82"}, ColumnCount::bytes},
        {{"Purchase  Total    \xE2\x82\xAC 1.000,00", "Discount       -100,00 \xA4"},
         ColumnCount::bytes},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(columnCountOf(c.lines), c.want) << (c.lines.empty() ? "" : c.lines.back());
    }
}

TEST(TextColumns, ColumnsOfATextAndOfAByte) {
    const std::string line =
        "\xE2\x82\xAC 1\xC2\xA0"
        "0";
    EXPECT_EQ(columnsOf(line, ColumnCount::utf8Characters), 5u);
    EXPECT_EQ(columnsOf(line, ColumnCount::bytes), 8u);
    EXPECT_EQ(columnAt(line, 4, ColumnCount::utf8Characters), 3u);
    EXPECT_EQ(columnAt(line, 4, ColumnCount::bytes), 5u);
}

}  // namespace
}  // namespace rovezizi
