/*
 * Checks which amount line scanPriceLine settles on and what it reports about that line. Small
 * lists of quote lines go in, and the tables hold the expected outcome; one helper copies the
 * result into a plain struct and another compares it part by part. Columns count bytes from 1, and
 * the end of an amount is the column just past its last byte. The later tests cover a currency
 * carried over from an earlier line, the parts the struct leaves out, and very long lines or
 * unusual bytes.
 */
#include "quote/PriceLineScan.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace rovezizi {
namespace {

using namespace std::string_literals;

// The tables fill this by position, so reordering fields of the same type would swap expected
// values without a compile error. The initializer in scan() depends on the same order.
struct Layout {
    std::string currency;
    std::string thousand;
    std::string decimal;
    std::size_t lineLength;
    std::size_t currencyColumn;
    std::size_t amountEnd;
    bool hasThousand;
    bool glued;
};

// amountStart and currencyAfter are not carried over, so no table row can check them;
// TheLayoutComesWhole reads them from the scan result itself.
Layout scan(const QuoteLines& lines, bool afterNetCharges) {
    const PriceLayout got = scanPriceLine(lines, afterNetCharges);
    return {got.currency,       got.thousand,  got.decimal,     got.lineLength,
            got.currencyColumn, got.amountEnd, got.hasThousand, got.glued};
}

// EXPECT does not end the test, so one run shows each part that differs, and the name tells which
// table row it belongs to.
void expectLayout(const Layout& got, const Layout& want, const std::string& name) {
    EXPECT_EQ(got.currency, want.currency) << name;
    EXPECT_EQ(got.thousand, want.thousand) << name;
    EXPECT_EQ(got.decimal, want.decimal) << name;
    EXPECT_EQ(got.lineLength, want.lineLength) << name;
    EXPECT_EQ(got.currencyColumn, want.currencyColumn) << name;
    EXPECT_EQ(got.amountEnd, want.amountEnd) << name;
    EXPECT_EQ(got.hasThousand, want.hasThousand) << name;
    EXPECT_EQ(got.glued, want.glued) << name;
}

// In the first row the 8 bytes of Purchase and 6 blanks put the amount in columns 15 to 22, so
// amountEnd is 23. The blank stands there, EUR starts at 24 and the line is 26 bytes long.
TEST(PriceLineScan, ReadsTheLayoutOfTheFirstAmountWithDecimals) {
    struct Case {
        std::string name;
        QuoteLines lines;
        bool afterNetCharges;
        Layout want;
    };
    // A currency glued to the reported amount gives column 0, as does no currency at all; the
    // currency text tells the two apart. In the $12,345.67 row the sign stands in column 14, the
    // digits run from 15 to 23 and amountEnd is 24. A tab counts as one column. When no line
    // qualifies, all parts stay empty, 0 or false.
    const Case cases[] = {
        {"currency after the amount",
         {"Net Charges", "Purchase      1.234,56 EUR"},
         true,
         {"EUR", ".", ",", 26, 24, 23, true, false}},
        {"currency glued before the amount",
         {"Net Charges", "Purchase     $12,345.67"},
         true,
         {"$", ",", ".", 23, 0, 24, true, true}},
        {"currency word before the amount",
         {"Net Charges", "Purchase   CHF 1'234.50"},
         true,
         {"CHF", "'", ".", 23, 12, 24, true, false}},
        {"digit groups as words, currency before",
         {"Net Charges", "Purchase   EUR 1 234,56"},
         true,
         {"EUR", " ", ",", 23, 12, 24, true, false}},
        {"digit groups as words, currency after",
         {"Net Charges", "Purchase  1 234,56 EUR"},
         true,
         {"EUR", " ", ",", 22, 20, 19, true, false}},
        {"tabs between the words",
         {"Net Charges", "Purchase\t1.234,56\tEUR"},
         true,
         {"EUR", ".", ",", 21, 19, 18, true, false}},
        {"word 1 contains OTC, glued, no digit groups",
         {"Net Charges", "OTC  R1234,56"},
         true,
         {"R", "", ",", 13, 0, 14, false, true}},
        {"an amount without decimals does not stop the scan",
         {"Net Charges", "Purchase   1234", "Purchase   1.234,00"},
         true,
         {"", ".", ",", 19, 0, 20, true, false}},
        {"a column title after the amount is no currency",
         {"Net Charges", "Purchase 1.234,56 Price"},
         true,
         {"", ".", ",", 23, 0, 18, true, false}},
        {"only amount lines after Net Charges count",
         {"Purchase   1.234,56 EUR", "Net Charges"},
         true,
         {"", "", "", 0, 0, 0, false, false}},
        {"without the marker every amount line counts",
         {"Purchase   1.234,56 EUR", "Net Charges"},
         false,
         {"EUR", ".", ",", 23, 21, 20, true, false}},
        {"lines whose word 1 names no purchase are passed over",
         {"Net Charges", "Total      1.234,56 EUR"},
         true,
         {"", "", "", 0, 0, 0, false, false}},
        {"whole amounts leave the decimal empty",
         {"Net Charges", "Purchase   12 345 SEK"},
         true,
         {"SEK", " ", "", 21, 19, 18, true, false}},
        {"glued amounts count before Net Charges too",
         {"Purchase     $12,345.67"},
         false,
         {"$", ",", ".", 23, 0, 24, true, true}},
    };
    for (const Case& c : cases) expectLayout(scan(c.lines, c.afterNetCharges), c.want, c.name);
}

// A currency read on an earlier amount line keeps the column it stood at
// there; `glued` tells only about the line that ended the scan.
TEST(PriceLineScan, CurrencyOfAnEarlierLineKeepsItsColumn) {
    struct Case {
        std::string name;
        QuoteLines lines;
        Layout want;
    };
    // Purchase $1234 has its sign in column 10 and no decimals, so the scan goes on. The last line
    // of that row has no currency, which leaves $ and column 10 in place while glued becomes
    // false. In the third row the last line brings EUR, which replaces both the earlier currency
    // and its column.
    const Case cases[] = {
        {"currency word on the earlier line",
         {"Net Charges", "Purchase  EUR 1234", "Purchase       1.234,56"},
         {"EUR", ".", ",", 23, 11, 24, true, false}},
        {"glued currency on the earlier line",
         {"Net Charges", "Purchase $1234", "Purchase   1.234,56"},
         {"$", ".", ",", 19, 10, 20, true, false}},
        {"glued earlier, currency after the amount on the last line",
         {"Net Charges", "Purchase $1234", "Purchase 1.234,56 EUR"},
         {"EUR", ".", ",", 21, 19, 18, true, false}},
    };
    for (const Case& c : cases) expectLayout(scan(c.lines, true), c.want, c.name);
}

TEST(PriceLineScan, TheLayoutComesWhole) {
    const QuoteLines lines = {"Net Charges", "Purchase      1.234,56 EUR"};
    const PriceLayout layout = scanPriceLine(lines, true);
    EXPECT_EQ(layout.decimal, ",");
    EXPECT_EQ(layout.amountEnd, 23u);
    // The range is half open: 23 - 15 gives the 8 bytes of 1.234,56.
    EXPECT_EQ(layout.amountStart, 15u);
    // A glued currency stands in front of its amount, so both flags must not be true together.
    EXPECT_FALSE(layout.currencyAfter && layout.glued);
}

TEST(PriceLineScan, HostileLines) {
    const std::string huge = "Purchase" + test::longText(10'000'000, ' ') + "1.234,56 EUR";
    // The s suffix keeps the length of the literal; without it the string would stop at the NUL,
    // right after Purchase.
    const std::string bytes = "Purchase\0\x80  1.234,56 \xe2\x82\xac"s;
    const std::string blanks = test::longText(10'000'000, ' ');
    // With no blank in it the whole line is word 1, which does contain Purchase, yet it yields no
    // amount that ends the scan.
    const std::string noBlanks = "Purchase" + test::longText(10'000'000, '9') + ",5";
    const QuoteLines lines = {"Net Charges", blanks, noBlanks, huge, bytes};

    // The last three bytes are EUR, so the currency starts at size - 2, and the blank before it,
    // at size - 3, is the column just past the amount.
    Layout got = scan(lines, true);
    expectLayout(got, {"EUR", ".", ",", huge.size(), huge.size() - 2, huge.size() - 3, true, false},
                 "ten megabytes of blanks");

    // The first scan ends at the huge line and does not report this one, so it is scanned alone.
    // The euro sign counts as three bytes: 8 + 2 + 2 + 8 + 1 + 3 = 24, with the sign starting at
    // 22.
    got = scan({"Net Charges", bytes}, true);
    expectLayout(got, {"\xe2\x82\xac", ".", ",", 24, 22, 21, true, false},
                 "NUL and bytes above 127");
}

}  // namespace
}  // namespace rovezizi
