/*
 * Covers learning a notation from summary lines, the two ways in which learning gives no usable
 * notation, and formatting values in a given one. The learning table pairs each list of lines with
 * a currency record, so it also shows when that record is consulted and when the quote's own
 * amounts outrank it.
 */
#include "quote/QuoteNotation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rovezizi {
namespace {

using Lines = QuoteLines;

TEST(QuoteNotation, LearntFromAllAmountsOfTheSummary) {
    struct Case {
        std::string name;
        Lines lines;
        CurrencyConventions record;
        std::string decimal;
        std::string thousand;
        bool indian;
    };
    // The record is written thousand first, but the expected marks after it are decimal first.
    // Amounts such as 850,00 and 12,50 leave the groups empty even though the record has a point,
    // because the record is asked only about an ambiguous amount. In the 3,400 row, 1,234,567
    // proves the comma a group mark. In the Indian row 3,400.00 fits both patterns, and
    // 34,00,000.00 settles it.
    const Case cases[] = {
        {"one amount says all", {"Net Charges", "Purchase  1.234,56 EUR"}, {}, ",", ".", false},
        {"a first amount below 1,000 does not mean no groups",
         {"Purchase  3.400,00 EUR", "Net Charges", "Purchase  850,00 EUR"},
         {},
         ",",
         ".",
         false},
        {"amounts all below 1,000 show no groups",
         {"Net Charges", "Purchase  850,00 EUR", "Purchase  12,50 EUR"},
         {".", ","},
         ",",
         "",
         false},
        {"four digits without groups",
         {"Net Charges", "Purchase  1234,56 EUR"},
         {},
         ",",
         "",
         false},
        {"the other amounts decide 3,400",
         {"Purchase  JPY 3,400", "Net Charges", "Purchase  JPY 1,234,567"},
         {},
         "",
         ",",
         false},
        {"a decimal mark elsewhere decides 3.400",
         {"Purchase  3.400 EUR", "Net Charges", "Purchase  12,50 EUR"},
         {},
         ",",
         ".",
         false},
        {"then the currency record",
         {"Net Charges", "Purchase  3.400 kr"},
         {".", ","},
         "",
         ".",
         false},
        {"the record as a decimal mark",
         {"Net Charges", "Purchase  3.400"},
         {",", "."},
         ".",
         "",
         false},
        {"the quote wins over the record",
         {"Net Charges", "Purchase  1.234,56 EUR"},
         {",", "."},
         ",",
         ".",
         false},
        {"Indian grouping",
         {"Net Charges", "Purchase  INR 3,400.00", "Purchase  INR 34,00,000.00"},
         {},
         ".",
         ",",
         true},
        {"amounts without any mark tell nothing",
         {"Net Charges", "Purchase  3060", "Purchase  1.234,00"},
         {},
         ",",
         ".",
         false},
    };
    for (const Case& c : cases) {
        const Result<LearntNotation> got = learnNotation(c.lines, c.record);
        // ASSERT ends the test here, since the notation of a failed result says nothing.
        ASSERT_TRUE(got.ok()) << c.name << ": " << got.status.text();
        EXPECT_TRUE(got.value.found) << c.name;
        EXPECT_EQ(got.value.notation.decimal, c.decimal) << c.name;
        EXPECT_EQ(got.value.notation.thousand, c.thousand) << c.name;
        EXPECT_EQ(got.value.notation.indian, c.indian) << c.name;
    }
}

TEST(QuoteNotation, AmbiguousOrUnreadable) {
    const Result<LearntNotation> open = learnNotation(
        {"Quote", "Purchase  JPY 850", "Purchase  JPY 3,400", "Purchase  JPY 5,000"}, {"'", ""});
    EXPECT_EQ(open.status.text(), "Ambiguous amount notation in the text quote at line 3: '3,400'");

    // Finding nothing is no failure: 3060 shows no mark, and the Total line is not an amount line,
    // so its marks are not read.
    const Result<LearntNotation> none =
        learnNotation({"Net Charges", "Purchase  3060", "Total  1.234,56"}, {});
    EXPECT_TRUE(none.ok());
    EXPECT_FALSE(none.value.found);
}

TEST(QuoteNotation, FormatsInTheQuotesNotation) {
    struct Case {
        double value;
        AmountNotation notation;
        std::string want;
    };
    // These notations are written decimal first. An empty decimal mark rounds to whole units, so
    // 1234.5 becomes 1,235. The literal with the three-byte separator is split because a hex
    // escape would take the digits after it as its own. The minus sign is not counted as a digit,
    // so -123456 groups as -1,23,456.
    const Case cases[] = {
        {1234567.891, {".", ",", false}, "1,234,567.89"},
        {1234567.891, {".", ",", true}, "12,34,567.89"},
        {123456789.0, {".", ",", true}, "12,34,56,789.00"},
        {999.5, {".", ",", true}, "999.50"},
        {1234.5, {"", ",", false}, "1,235"},
        {1234567.5,
         {",", "\xE2\x80\xAF", false},
         "1\xE2\x80\xAF"
         "234\xE2\x80\xAF"
         "567,50"},
        {-1234.5, {",", ".", false}, "-1.234,50"},
        {-123456.0, {".", ",", true}, "-1,23,456.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatInNotation(c.value, c.notation), c.want) << c.want;
    }
}

}  // namespace
}  // namespace rovezizi
