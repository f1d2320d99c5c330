/*
 * Pins down the text rules for money amounts with tables of inputs and expected outputs, from
 * recognising an amount and its separators through normalizing price texts to formatting a double.
 * The loops stream the input into the failure message, so a failing row names itself. Some tests
 * also tie functions together: what normalizePriceAnswer gives must pass through normalizeAmount
 * unchanged, and a text accepted by isNormalAmount or isNormalPriceAnswer must come back from its
 * normalizer as it was.
 */
#include "money/MoneyAmount.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace rovezizi {
namespace {

TEST(MoneyAmountTest, TranslateCharsMapsByPlaceAndBlanksPastTheEnd) {
    EXPECT_EQ(translateChars("1.234,56", ".,", ",."), "1,234.56");
    // The apostrophe is at place 0 of `from` and becomes the "-" there; the period is at place 1,
    // past the end of `to`, and becomes a blank.
    EXPECT_EQ(translateChars("a'b.c", "'.", "-"), "a-b c");
    EXPECT_EQ(translateChars("abc", "", "xyz"), "abc");
}

TEST(MoneyAmountTest, IsAmountAcceptsDigitsAndSeparatorsOnly) {
    // No digit is required, so a lone mark passes. One foreign character, be it a sign, a tab or a
    // "!", fails the whole text.
    const struct {
        const char* text;
        bool amount;
    } cases[] = {
        {"12,345.67", true}, {"1 234", true}, {"1'234.50", true}, {".", true},
        {"'", true},         {"12a", false},  {"-5", false},      {"$5", false},
        {"", false},         {"12!", false},  {"1\t2", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isAmount(c.text), c.amount) << "'" << c.text << "'";
    }
}

TEST(MoneyAmountTest, SeparatorsOfTakesTheLastMarkAsDecimal) {
    // A thousands mark is looked for only when more than three characters precede the decimal one.
    // "1,234" therefore gives "," as decimal and no thousands mark, while "1234,50" has a long
    // enough head but no earlier mark in it.
    const struct {
        const char* amount;
        bool result;
        const char* decimal;
        const char* thousand;
    } cases[] = {
        {"1.234,56", true, ",", "."},     {"12,345.67", true, ".", ","},
        {"1'234.50", true, ".", "'"},     {"234,56", true, ",", ""},
        {"1234", true, "", ""},           {"1,234", true, ",", ""},
        {"1.234.567,89", true, ",", "."}, {"12.5", true, ".", ""},
        {"1 234,50", true, ",", " "},     {"1234,50", true, ",", ""},
        {"EUR 5", false, "", ""},         {"", false, "", ""},
    };
    for (const auto& c : cases) {
        // Old contents show that both outputs are emptied even when the call gives false.
        std::string decimal = "stale";
        std::string thousand = "stale";
        EXPECT_EQ(separatorsOf(c.amount, decimal, thousand), c.result) << c.amount;
        EXPECT_EQ(decimal, c.decimal) << c.amount;
        EXPECT_EQ(thousand, c.thousand) << c.amount;
    }
}

TEST(MoneyAmountTest, SplitCurrencyNeedsACurrencyGluedBeforeTheAmount) {
    // "EUR 12" fails on the blank inside the word, "12,345.67$" because no currency precedes the
    // first digit, and "CHF12-" because everything from the first digit on must be an amount.
    const struct {
        const char* token;
        bool result;
        const char* amount;
        const char* currency;
    } cases[] = {
        {"$12,345.67", true, "12,345.67", "$"},
        {"EUR1.234,56", true, "1.234,56", "EUR"},
        {"  EUR1.234,56 ", true, "1.234,56", "EUR"},
        {"1.234,56", false, "", ""},
        {"12,345.67$", false, "", ""},
        {"EUR", false, "", ""},
        {"EUR 12", false, "", ""},
        {"", false, "", ""},
        {"CHF12-", false, "", ""},
    };
    for (const auto& c : cases) {
        std::string amount = "stale";
        std::string currency = "stale";
        EXPECT_EQ(splitCurrency(c.token, amount, currency), c.result) << c.token;
        EXPECT_EQ(amount, c.amount) << c.token;
        EXPECT_EQ(currency, c.currency) << c.token;
    }
}

TEST(MoneyAmountTest, NormalizeAmountGivesPlainNotationAfterTheFirstCharacter) {
    // Whichever of "," and "." comes last is the decimal mark and the other is dropped, so
    // "1,2,3.4" gives "123.4". With commas alone each one turns into a period, as in "1,,".
    // Apostrophes and blanks stay. The first character is kept even when it is a "!", which is why
    // "!!!" leaves one.
    const struct {
        const char* text;
        const char* normalized;
    } cases[] = {
        {"1.234,56", "1234.56"},
        {"1,234.56", "1234.56"},
        {"12,50", "12.50"},
        {"12,50!", "12.50"},
        {"1!!2,50!!", "12.50"},
        {"Y1.200,00", "Y1200.00"},
        {"NF", "NF"},
        {"NA", "NA"},
        {"NO", "NO"},
        {"12,50Y", "12,50Y"},
        {"1'234,56", "1'234.56"},
        {"7", "7"},
        {"", ""},
        {"120", "120"},
        {"1.234.567,8", "1234567.8"},
        {"!!!", "!"},
        {"1,2,3.4", "123.4"},
        {"1 234,50", "1 234.50"},
        {"!1,5", "!1.5"},
        {"1!,5", "1.5"},
        {"12.50", "12.50"},
        {"1.5.5", "1.5.5"},
        {"a,b", "a,b"},
        {"1,,", "1.."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normalizeAmount(c.text), c.normalized) << c.text;
    }
}

// The pricing library's answers in every country's notation come to plain
// notation, unit letters and all; what normalizing a price read from a file
// then does to them changes nothing.
TEST(MoneyAmountTest, NormalizePriceAnswerTakesTheCountrysNotationWhateverFollows) {
    // "1'450" loses its mark because an apostrophe cannot mark decimals, and "1.234.567" because a
    // repeated mark can only group. "1,450" could be either, so normalizeAmount takes it and gives
    // "1.450". "1234.567,8Y" stays as it is: a head before groups has at most three digits,
    // whereas "12345,5" has no groups and may have a longer one.
    const struct {
        const char* text;
        const char* normalized;
    } cases[] = {
        {"1.450,00Y", "1450.00Y"},
        {"2,50M", "2.50M"},
        {"1'234,50A", "1234.50A"},
        {"1'450,00", "1450.00"},
        {"1 450,00", "1450.00"},
        {"1\xA0"
         "450,00",
         "1450.00"},
        {"1\xC2\xA0"
         "450,00y",
         "1450.00y"},
        {"1,450.00Y", "1450.00Y"},
        {"1.234.567,89", "1234567.89"},
        {"1'234'567.5A", "1234567.5A"},
        {"1.234.567", "1234567"},
        {"1'450", "1450"},
        {"12,50 Y", "12.50 Y"},
        {"12,50!", "12.50"},
        {"120.00Y", "120.00Y"},
        {"10M", "10M"},
        {"12345,5", "12345.5"},
        // as normalizeAmount has them
        {"1.450Y", "1.450Y"},
        {"1,450", "1.450"},
        {"1.234,56", "1234.56"},
        {"$1.234,50", "$1234.50"},
        {"Y1.200,00", "Y1200.00"},
        {"NF", "NF"},
        {"NA", "NA"},
        {"NO", "NO"},
        {"", ""},
        {"1.23,45Y", "1.23,45Y"},
        {"1234.567,8Y", "1234.567,8Y"},
        {"1.234'5Y", "1.234'5Y"},
        {"1 234 ", "1 234 "},
        {"12,50,", "12.50."},
    };
    for (const auto& c : cases) {
        const std::string normalized = normalizePriceAnswer(c.text);
        EXPECT_EQ(normalized, c.normalized) << c.text;
        EXPECT_EQ(normalizeAmount(normalized), normalized) << c.text;
        // The check holds in one direction only: "1.234'5Y" is refused for its apostrophe and
        // still comes back unchanged.
        if (isNormalPriceAnswer(c.text)) {
            EXPECT_EQ(normalized, c.text) << c.text;
        }
    }
    // Normalizing alters each of these, so accepting one would skip a needed rewrite. "1.234.567"
    // is refused for its second period, although isNormalAmount accepts it: only
    // normalizePriceAnswer reads repeated periods as groups.
    for (const char* text : {"1.450,00Y", "2,50M", "1 450", "1'450", "1.234.567", "5!"}) {
        EXPECT_FALSE(isNormalPriceAnswer(text)) << text;
    }
}

TEST(MoneyAmountTest, DropThousandsRemovesTheSeparatorThatComesFirst) {
    EXPECT_EQ(dropThousands("1,234.56"), "1234.56");
    // Only the grouping mark goes; the decimal comma is not turned into a period.
    EXPECT_EQ(dropThousands("1.234,56"), "1234,56");
    EXPECT_EQ(dropThousands("1.234.567,89"), "1234567,89");
    EXPECT_EQ(dropThousands("234,56"), "234,56");
    EXPECT_EQ(dropThousands("1.234"), "1.234");
}

TEST(MoneyAmountTest, FormatAmountRoundsGroupsAndUsesTheQuoteSeparators) {
    // Half a unit of the last place is added and the sum is cut: 999.996 + 0.005 = 1000.001 gives
    // "1,000.00". A blank or empty decimal mark forces whole numbers but is still written, so
    // 1234.4 with " " ends in a blank. Negative zero is not below zero and gets no sign.
    const struct {
        double value;
        const char* decimal;
        const char* thousand;
        unsigned decimals;
        const char* text;
    } cases[] = {
        {1234.5, ",", ".", 2, "1.234,50"},   {1234567.891, ".", ",", 2, "1,234,567.89"},
        {999.996, ".", ",", 2, "1,000.00"},  {0.004, ".", ",", 2, "0.00"},
        {0.005, ".", ",", 2, "0.01"},        {0.0, ",", ".", 2, "0,00"},
        {12345.6, "", ".", 2, "12.346"},     {1234.5, ",", " ", 2, "1 234,50"},
        {1234.5, ",", "", 2, "1234,50"},     {1234.4, " ", ".", 2, "1.234 "},
        {1234.5, "  ", "'", 2, "1'235  "},   {123.0, ".", ",", 2, "123.00"},
        {123456.0, ".", ",", 0, "123,456."}, {1234567.0, ",", "--", 2, "1--234--567,00"},
        {1.5, ".", ",", 4, "1.5000"},        {-1234.5, ",", ".", 2, "-1.234,50"},
        {-0.0, ",", ".", 2, "0,00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatAmount(c.value, c.decimal, c.thousand, c.decimals), c.text)
            << c.value << " '" << c.decimal << "' '" << c.thousand << "' " << c.decimals;
    }
}

TEST(MoneyAmountTest, FormatAmountCopesWithExtremeValues) {
    // Values that are not finite become 0 before the sign is looked at, so negative infinity has
    // no "-".
    EXPECT_EQ(formatAmount(std::numeric_limits<double>::infinity(), ",", ".", 2), "0,00");
    EXPECT_EQ(formatAmount(-std::numeric_limits<double>::infinity(), ",", ".", 2), "0,00");
    EXPECT_EQ(formatAmount(std::nan(""), ".", ",", 2), "0.00");
    EXPECT_EQ(formatAmount(1e21, ".", "", 2), "1000000000000000000000.00");

    const std::string largest = formatAmount(DBL_MAX, ".", "", 2);
    // 309 integer digits, the point and two decimals.
    EXPECT_EQ(largest.size(), 309u + 3u);
    EXPECT_EQ(largest.substr(0, 6), "179769");
    EXPECT_EQ(largest.substr(largest.size() - 3), ".00");
    EXPECT_EQ(formatAmount(-DBL_MAX, ".", "", 2), "-" + largest);

    const std::string grouped = formatAmount(DBL_MAX, ",", ".", 2);
    // 309 digits make 103 groups of three, with 102 separators between them.
    EXPECT_EQ(grouped.size(), largest.size() + 102u);
}

TEST(MoneyAmountTest, NormalAmountsAreThoseNormalizingLeavesAsTheyAre) {
    for (const char* text : {"385A", "115.50", "1.234.567", "NF", "1 234.5", "", "'5", "Y12"}) {
        EXPECT_TRUE(isNormalAmount(text)) << text;
        EXPECT_EQ(normalizeAmount(text), text) << text;
    }
    // False does not promise a change: ",5" is refused for its comma, yet normalizeAmount would
    // keep it as the untouched first character.
    for (const char* text : {"12,50", "1.234,56", "!5!", "5!", ",5"}) {
        EXPECT_FALSE(isNormalAmount(text)) << text;
    }
}

}  // namespace
}  // namespace rovezizi
