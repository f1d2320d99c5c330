/*
 * Builds short summaries as lists of lines, inserts the "Extended HWMA" lines into them and
 * compares the result with hand-written lines, mostly as a whole list, so that a line put in the
 * wrong place or changed by the way fails a test as well. Since the functions edit the list in
 * place, the table-driven tests work on a fresh copy of the input for each case. The expected
 * texts are exact to the column: blanks inside and at the end of them are part of what is checked.
 * The tests go from column layout and line positions through failures to amounts that don't fit
 * and extreme input.
 */
#include "quote/ServiceTotals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"

namespace rovezizi {
namespace {

using Lines = QuoteLines;

// The separator is looked for as a run of 36 underscores anywhere in a line, so a shorter rule
// here would not end a section, while a longer one still would.
const std::string kRule = "____________________________________";  // 36 underscores
const std::string kServiceHeading = "            Service Section Totals";
const std::string kOverallHeading = "            Overall System Order";

// The two totals sections of a summary, with the configurator's amount
// lines: `listPrice` under the service totals heading, `netPrice` after
// "Net Charges", `orderPrice` under the overall order heading.
Lines totalsSections(const std::string& listPrice, const std::string& netPrice,
                     const std::string& orderPrice) {
    // The order matters: the second rule stands before the overall heading. Were it missing, the
    // heading's "Overall" would be met while the second separator is still sought, and the net
    // line would be left out.
    return {kServiceHeading, listPrice,       kRule,      "Net Charges", netPrice,
            kRule,           kOverallHeading, orderPrice, kRule};
}

// The same summary with the three "Extended HWMA" lines and the net line.
Lines withExtended(const std::string& listPrice, const std::string& netPrice,
                   const std::string& orderPrice, const std::string& firstLine,
                   const std::string& secondLine, const std::string& netLine) {
    // `firstLine` appears twice because the line under the service totals and the one under the
    // overall order both use the layout of the list's first amount line. Only `secondLine` follows
    // the amount after "Net Charges". Nine lines thus become thirteen.
    return {kServiceHeading, listPrice, kRule,           firstLine,  "Net Charges", netPrice, kRule,
            secondLine,      netLine,   kOverallHeading, orderPrice, kRule,         firstLine};
}

TEST(ServiceTotals, ExtendedLinesLineUpWithTheQuotesAmounts) {
    struct Case {
        std::string name;
        std::string listPrice;
        std::string netPrice;
        std::string price;
        std::string firstLine;
        std::string secondLine;
        std::string netLine;
    };
    // The net line is cut or filled to the length of the first inserted line. Its text has 39
    // columns: a 42-column amount line gives it three blanks at the end, and the 37-column
    // "$12,345.67" line cuts off "s)". In the case without digit groups, the net amount "1111,11"
    // turns "1.234,50" into "1234,50" in the first line too, because the price is converted once
    // for the whole section. "No Price" ends where the digits end and gets no currency, only
    // blanks up to the line's length.
    const Case cases[] = {
        {"currency after the amount", "Purchase                      1.234,56 EUR",
         "Purchase                      1.111,11 EUR", "567,89",
         "            Extended HWMA       567,89 EUR", "            Extended HWMA       567,89 EUR",
         "    Overall service order (Net Charges)   "},
        {"glued currency", "Purchase                   $12,345.67",
         "Purchase                    $1,345.67", "1,000.00",
         "            Extended HWMA   $1,000.00", "            Extended HWMA   $1,000.00",
         "    Overall service order (Net Charge"},
        {"currency word before the amount", "Purchase                  CHF 1'234.50",
         "Purchase                  CHF 1'111.10", "1'000.00",
         "            Extended HWMA CHF 1'000.00", "            Extended HWMA CHF 1'000.00",
         "    Overall service order (Net Charges"},
        {"digit groups as words", "Purchase                  EUR 1 234,56",
         "Purchase                  EUR 1 111,11", "1 000,00",
         "            Extended HWMA EUR 1 000,00", "            Extended HWMA EUR 1 000,00",
         "    Overall service order (Net Charges"},
        {"net amounts without digit groups", "Purchase                      1.234,56 EUR",
         "Purchase                       1111,11 EUR", "1.234,50",
         "            Extended HWMA      1234,50 EUR", "            Extended HWMA      1234,50 EUR",
         "    Overall service order (Net Charges)   "},
        {"a price written with its glued currency keeps its groups",
         "Purchase                      1.234,56\x80", "Purchase                       1111,11\x80",
         "1.234,50\x80", "            Extended HWMA     1.234,50\x80",
         "            Extended HWMA     1.234,50\x80", "    Overall service order (Net Charges)"},
        {"a word in place of the price", "Purchase                      1.234,56 EUR",
         "Purchase                      1.111,11 EUR", "No Price",
         "            Extended HWMA     No Price    ", "            Extended HWMA     No Price    ",
         "    Overall service order (Net Charges)   "},
        {"Swedish whole amounts", "Purchase                     12.345,00 SEK",
         "Purchase                     11.111,00 SEK", "12.346",
         "            Extended HWMA       12.346 SEK", "            Extended HWMA       12.346 SEK",
         "    Overall service order (Net Charges)   "},
    };
    for (const Case& c : cases) {
        const std::string orderPrice = c.listPrice;
        Lines lines = totalsSections(c.listPrice, c.netPrice, orderPrice);
        const Status status = setServiceTotals(lines, c.price);
        EXPECT_TRUE(status.ok()) << c.name;
        EXPECT_EQ(status.text(), "") << c.name;
        EXPECT_EQ(lines, withExtended(c.listPrice, c.netPrice, orderPrice, c.firstLine,
                                      c.secondLine, c.netLine))
            << c.name;
    }
}

// The first line copies the first amount line with decimals anywhere in the
// list, the second the first such line after "Net Charges".
TEST(ServiceTotals, EachLineHasTheLayoutOfItsOwnAmounts) {
    // The two amount lines differ in currency, side and end column, so a layout taken from the
    // wrong one shows at once.
    Lines lines = {
        kServiceHeading, "Purchase                   $12,345.67", kRule,
        "Net Charges",   "Purchase                 1.111,11 EUR", kRule,
    };
    EXPECT_TRUE(insertExtendedLine(lines, "Service Section Totals", "1,000.00").ok());
    // In the second line the amount must end at column 33, so its eight characters start at column
    // 26, the first one after "Extended HWMA". That is not yet an overlap, so it stays there
    // without a blank; only a start further left would move it to column 27.
    EXPECT_EQ(lines, (Lines{
                         kServiceHeading,
                         "Purchase                   $12,345.67",
                         kRule,
                         "            Extended HWMA   $1,000.00",
                         "Net Charges",
                         "Purchase                 1.111,11 EUR",
                         kRule,
                         "            Extended HWMA1,000.00 EUR",
                         "    Overall service order (Net Charge",
                     }));
}

// A "Net Charges" part without an amount line of its own lines up with the
// list's first amount line; a list without "Net Charges" keeps a bare line.
TEST(ServiceTotals, ANetPartWithoutAmountsTakesTheFirstAmountLine) {
    // The currency is printed at column 17, which "Extended HWMA" covers. It moves to column 27
    // and keeps its three blanks, so the amount starts at column 33 and the line grows from 31 to
    // 41 columns. The net line below is filled to those 41.
    const std::string amount = "Purchase        EUR   58.130,00";
    Lines lines = {kServiceHeading, amount, kRule, "Net Charges", kRule};
    EXPECT_TRUE(insertExtendedLine(lines, "Service Section Totals", "11.060,00").ok());
    const std::string extended = "            Extended HWMA EUR   11.060,00";
    EXPECT_EQ(lines, (Lines{kServiceHeading, amount, kRule, extended, "Net Charges", kRule,
                            extended, "    Overall service order (Net Charges)  "}));

    // After the first insertion the search skips the rule directly below the new line, so three
    // rules are needed for the second "Extended HWMA" line to be written at all. It lands at index
    // 6, with the net line at index 7.
    Lines noNet = {kServiceHeading, amount, kRule, kRule, kRule};
    EXPECT_TRUE(insertExtendedLine(noNet, "Service Section Totals", "11.060,00").ok());
    ASSERT_EQ(noNet.size(), 8u);
    EXPECT_EQ(noNet[6], "            Extended HWMA");
}

TEST(ServiceTotals, WhereTheLinesGo) {
    struct Case {
        std::string name;
        std::string section;
        Lines lines;
        Lines want;
    };
    // One amount line serves all cases, so they differ only in where lines are inserted. A single
    // separator after the heading is enough for success, and the layout may come from an amount
    // above the heading. A section name without "Section" in it stops after one line. Without
    // amounts the first line is just 25 columns long, which cuts the net line down to "    Overall
    // service order".
    const std::string amount = "Purchase                      1.234,56 EUR";
    const std::string extended = "            Extended HWMA       567,89 EUR";
    const std::string net = "    Overall service order (Net Charges)   ";
    const Case cases[] = {
        {"a line naming the overall order comes between",
         "Service Section Totals",
         {kServiceHeading, amount, kRule, "Net Charges", amount, "Overall figures", kRule},
         {kServiceHeading, amount, kRule, extended, "Net Charges", amount, "Overall figures", kRule,
          extended}},
        {"the line below the first inserted one is passed over",
         "Service Section Totals",
         {kServiceHeading, amount, kRule, kRule, "Net Charges", amount, kRule},
         {kServiceHeading, amount, kRule, extended, kRule, "Net Charges", amount, kRule, extended,
          net}},
        {"only one separator after the heading",
         "Service Section Totals",
         {"Net Charges", amount, kServiceHeading, kRule + "____", "after"},
         {"Net Charges", amount, kServiceHeading, kRule + "____", extended, "after"}},
        {"the overall order gets one line",
         "Overall System Order",
         {kRule, kOverallHeading, amount, kRule, "Net Charges", amount, kRule},
         {kRule, kOverallHeading, amount, kRule, extended, "Net Charges", amount, kRule}},
        {"no amount lines at all",
         "Service Section Totals",
         {kServiceHeading, kRule, "x", kRule},
         {kServiceHeading, kRule, "            Extended HWMA", "x", kRule,
          "            Extended HWMA", "    Overall service order"}},
    };
    for (const Case& c : cases) {
        Lines lines = c.lines;
        EXPECT_TRUE(insertExtendedLine(lines, c.section, "567,89").ok()) << c.name;
        EXPECT_EQ(lines, c.want) << c.name;
    }
}

TEST(ServiceTotals, FailuresSayWhy) {
    const std::string amount = "Purchase                      1.234,56 EUR";
    struct Case {
        std::string name;
        Lines lines;
        std::string error;
    };
    // A separator counts only from the heading on, so the rule in front of it in the second case
    // leaves the section unterminated.
    const Case cases[] = {
        {"no heading", {amount, kRule}, "Section 'Service Section Totals' not found"},
        {"separator only before the heading",
         {kRule, kServiceHeading, amount},
         "Section 'Service Section Totals' not followed by terminating line"},
    };
    for (const Case& c : cases) {
        Lines lines = c.lines;
        const Status status = setServiceTotals(lines, "567,89");
        EXPECT_FALSE(status.ok()) << c.name;
        EXPECT_EQ(status.text(), c.error) << c.name;
        // Both failures are found before anything is inserted, which is why the list must still
        // equal the input.
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_FALSE(insertExtendedLine(lines, "Service Section Totals", "567,89").ok());
    }
}

TEST(ServiceTotals, TheServiceTotalsStayWhenTheOverallOrderFails) {
    const std::string amount = "Purchase                      1.234,56 EUR";
    // With one separator the service totals get a single line and still succeed; the missing
    // overall heading then fails the call without taking that line back.
    Lines lines = {kServiceHeading, amount, kRule};
    const Status status = setServiceTotals(lines, "567,89");
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.text(), "Section 'Overall System Order' not found");
    EXPECT_EQ(lines, (Lines{kServiceHeading, amount, kRule,
                            "            Extended HWMA       567,89 EUR"}));
}

// A summary whose only "Net Charges" is the net line put under the service
// totals: the amounts after it, printed without digit groups, drop the
// groups of the price in the overall order's line, as they would had the
// summary printed it.
TEST(ServiceTotals, TheNetLineInsertedCountsForTheOverallOrder) {
    const std::string listAmount = "Purchase                      1.234,56 EUR";
    const std::string orderAmount = "Purchase                       5678,90 EUR";
    // At first no line holds "Net Charges", so the price keeps its groups and the second inserted
    // line stays bare. The net line then becomes the first "Net Charges", with "5678,90" after it,
    // and the layouts have to be worked out again before the overall order is written. With the
    // old ones its line would read "1.234,00".
    Lines lines = {kServiceHeading, listAmount,      kRule, "Purchase",
                   kRule,           kOverallHeading, kRule, orderAmount};
    ASSERT_TRUE(setServiceTotals(lines, "1.234,00").ok());
    EXPECT_EQ(lines, (Lines{kServiceHeading, listAmount, kRule,
                            "            Extended HWMA     1.234,00 EUR", "Purchase", kRule,
                            "            Extended HWMA",
                            "    Overall service order (Net Charges)   ", kOverallHeading, kRule,
                            "            Extended HWMA      1234,00 EUR", orderAmount}));
}

// Nothing written overlaps: a currency before the amount stays at its column
// while the price fits and moves left, keeping its gap, when it does not;
// where "Extended HWMA" leaves too little room, the amount moves right.
TEST(ServiceTotals, NothingWrittenOverlaps) {
    struct Case {
        std::string name;
        std::string amountLine;
        std::string price;
        std::string want;
        ColumnCount count;
    };
    // In the second case the amount ends at column 43, so "6'172.80" starts at 36 and pushes CHF
    // from column 34 to 32. In the third the same shift would put CHF at column 26; it takes 27
    // instead, and the line ends one column later than the printed one. For "-1,234.50" the sign
    // is split off and goes before the "$". The UTF-8 literals are split after \xAF because a hex
    // escape would otherwise swallow the digits that follow.
    const Case cases[] = {
        {"a shorter price keeps the currency's column", "Purchase                  CHF 1'234.50",
         "100.00", "            Extended HWMA CHF   100.00", ColumnCount::bytes},
        {"a longer price moves the currency left", "Purchase                         CHF 855.00",
         "6'172.80", "            Extended HWMA      CHF 6'172.80", ColumnCount::bytes},
        {"moved left, a blank stays after Extended HWMA", "Purchase                   CHF 855.00",
         "6'172.80", "            Extended HWMA CHF 6'172.80", ColumnCount::bytes},
        {"a currency after keeps its gap", "Purchase                 855,00   EUR", "1.234.567,89",
         "            Extended HWMA 1.234.567,89   EUR", ColumnCount::bytes},
        {"too little room: one blank after Extended HWMA", "Purchase  CHF 855.00", "1'234'567.89",
         "            Extended HWMA CHF 1'234'567.89", ColumnCount::bytes},
        {"glued, too little room", "Purchase  $855.00", "1,234,567.89",
         "            Extended HWMA $1,234,567.89", ColumnCount::bytes},
        {"currency after, too little room", "Purchase  855,00 EUR", "1.234.567,89",
         "            Extended HWMA 1.234.567,89 EUR", ColumnCount::bytes},
        {"a word, too little room", "Purchase  855,00", "No Price",
         "            Extended HWMA No Price", ColumnCount::bytes},
        {"a negative total before a glued sign", "Purchase                   $12,345.67",
         "-1,234.50", "            Extended HWMA  -$1,234.50", ColumnCount::bytes},
        {"a negative total, currency after", "Purchase                    1.234,56 EUR", "-100,00",
         "            Extended HWMA    -100,00 EUR", ColumnCount::bytes},
        {"a currency glued after the amount", "Purchase                  3.400,00\x80", "12,50",
         "            Extended HWMA    12,50\x80", ColumnCount::bytes},
        {"UTF-8 columns count characters",
         "Purchase                    3\xE2\x80\xAF"
         "400,00 \xE2\x82\xAC",
         "1\xE2\x80\xAF"
         "234,50",
         "            Extended HWMA   1\xE2\x80\xAF"
         "234,50 \xE2\x82\xAC",
         ColumnCount::utf8Characters},
    };
    for (const Case& c : cases) {
        // The amount line stands below the separator, which works because layouts are taken from
        // the whole list. The new line goes in at index 2 and pushes it down.
        Lines lines = {kOverallHeading, kRule, c.amountLine};
        ASSERT_TRUE(insertExtendedLine(lines, "Overall System Order", c.price, c.count).ok())
            << c.name;
        EXPECT_EQ(lines[2], c.want) << c.name;
    }
}

TEST(ServiceTotals, HostileLines) {
    using namespace std::string_literals;
    const std::string wide = "Purchase" + test::longText(10'000'000, ' ') + "1.234,56 EUR";
    // The `s` suffix keeps the NUL and what follows it; a plain literal would end there. Columns
    // are counted in bytes here, so the lead-in takes 10 columns and the amount ends at column 38.
    const std::string bytes = "Purchase\0\x80"s + std::string(20, ' ') + "1.234,56 \xe2\x82\xac";
    Lines lines = {kServiceHeading, wide, kRule, "Net Charges", bytes, kRule};
    EXPECT_TRUE(insertExtendedLine(lines, "Service Section Totals", "5,00").ok());
    ASSERT_EQ(lines.size(), 9u);
    // The printed amount ends at column 10,000,016, so "5,00" starts at 10,000,013, which leaves
    // 9,999,987 blanks after the 25 columns of "Extended HWMA".
    EXPECT_EQ(lines[3], "            Extended HWMA" + test::longText(9'999'987, ' ') + "5,00 EUR");
    EXPECT_EQ(lines[7], "            Extended HWMA         5,00 \xe2\x82\xac");
    // The net line takes its length from the first inserted line, not from the much shorter one
    // directly above it.
    EXPECT_EQ(lines[8], std::string("    Overall service order (Net Charges)") +
                            std::string(wide.size() - 39, ' '));
}

}  // namespace
}  // namespace rovezizi
