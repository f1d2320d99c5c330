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
        ASSERT_TRUE(got.ok()) << c.name << ": " << got.status.text();
        EXPECT_TRUE(got.value.found) << c.name;
        EXPECT_EQ(got.value.notation.decimal, c.decimal) << c.name;
        EXPECT_EQ(got.value.notation.thousand, c.thousand) << c.name;
        EXPECT_EQ(got.value.notation.indian, c.indian) << c.name;
        EXPECT_FALSE(got.value.notation.groupsFromFive) << c.name;
    }
    // Four digits without a group beside longer amounts with groups, and the
    // decimals as the amounts show them.
    const Result<LearntNotation> fromFive =
        learnNotation({"Net Charges", "Purchase  3703,500", "Purchase  12 345 678,900"}, {});
    EXPECT_TRUE(fromFive.value.notation.groupsFromFive);
    EXPECT_EQ(fromFive.value.notation.thousand, " ");
    EXPECT_EQ(fromFive.value.notation.decimals, 3u);
}

TEST(QuoteNotation, AmbiguousOrUnreadable) {
    const Result<LearntNotation> open = learnNotation(
        {"Quote", "Purchase  JPY 850", "Purchase  JPY 3,400", "Purchase  JPY 5,000"}, {"'", ""});
    EXPECT_EQ(open.status.text(), "Ambiguous amount notation in the text quote at line 3: '3,400'");

    // Whole amounts without any mark are amounts; a quote whose amount lines
    // show none is not readable.
    const Result<LearntNotation> whole =
        learnNotation({"Net Charges", "Purchase  3060", "Total  1.234,56"}, {});
    EXPECT_TRUE(whole.ok());
    EXPECT_TRUE(whole.value.found);
    EXPECT_EQ(whole.value.notation.decimal, "");
    const Result<LearntNotation> none =
        learnNotation({"Net Charges", "Purchase  Services", "Total  1.234,56"}, {});
    EXPECT_TRUE(none.ok());
    EXPECT_FALSE(none.value.found);

    // The lines of a totals section tell too: the discount gives the negative
    // form, the hardware line decides 2.625; a line outside stays unread.
    const std::string rule(36, '_');
    const Result<LearntNotation> sections =
        learnNotation({"Valid until 31.01.2027", "Service Section Totals", "  Hardware   2.625 EUR",
                       "  Services   12.345.678 EUR", "  " + rule, "  Discount   5.813- EUR",
                       "  " + rule, "Net Charges", "Purchase  Total   3.704 EUR"},
                      {});
    ASSERT_TRUE(sections.ok()) << sections.status.text();
    EXPECT_EQ(sections.value.notation.thousand, ".");
    EXPECT_EQ(sections.value.notation.decimal, "");
    EXPECT_TRUE(sections.value.notation.negativeModel);
    EXPECT_EQ(sections.value.notation.negative.after, "-");

    // Digits of two scripts; the KOI8 no-break space beside another group.
    const Result<LearntNotation> scripts = learnNotation(
        {"Purchase  \xD9\xA1\xD9\xA2\xD9\xAB\xD9\xA5\xD9\xA0", "Purchase  12,50"}, {});
    EXPECT_EQ(scripts.status.text(),
              "Ambiguous amount notation in the text quote at line 2: '12,50'");
    const Result<LearntNotation> koi8 = learnNotation({"Purchase  58\x9A"
                                                       "130,00 UAH",
                                                       "Purchase  1.234,00 UAH"},
                                                      {});
    EXPECT_EQ(koi8.status.text(),
              "Ambiguous amount notation in the text quote at line 2: '1.234,00'");
    EXPECT_EQ(learnNotation({"Purchase  58\x9A"
                             "130,00 UAH",
                             "Purchase  850,00 UAH"},
                            {})
                  .value.notation.thousand,
              "\x9A");

    const Result<LearntNotation> decimals =
        learnNotation({"Purchase  1.234,50", "Purchase  6.481,125"}, {});
    EXPECT_EQ(decimals.status.text(),
              "Ambiguous amount notation in the text quote at line 2: '6.481,125'");
}

}  // namespace
}  // namespace rovezizi
