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
    }
}

TEST(QuoteNotation, AmbiguousOrUnreadable) {
    const Result<LearntNotation> open = learnNotation(
        {"Quote", "Purchase  JPY 850", "Purchase  JPY 3,400", "Purchase  JPY 5,000"}, {"'", ""});
    EXPECT_EQ(open.status.text(), "Ambiguous amount notation in the text quote at line 3: '3,400'");

    const Result<LearntNotation> none =
        learnNotation({"Net Charges", "Purchase  3060", "Total  1.234,56"}, {});
    EXPECT_TRUE(none.ok());
    EXPECT_FALSE(none.value.found);
}

}  // namespace
}  // namespace rovezizi
