/*
 * Feeds single quote lines, as raw bytes, to findLineAmount and checks which bytes come back as
 * digits, marks, sign and currency. Each test walks a table of cases in a loop, and each check in
 * a loop prints its line on failure, since the rows carry no names. The first test goes through
 * readOf, which turns the result's offsets back into text; the others look at the LineAmount
 * itself, first its flags, then the bytes kept around the digits.
 */
#include "quote/LineAmount.h"

#include <gtest/gtest.h>

#include <string>

namespace rovezizi {
namespace {

// A result in a form that a table row can spell out: the amount is text instead of two offsets, so
// nobody has to count bytes. Rows fill the fields by position, so their order here must match the
// rows.
struct Read {
    std::string amount;  // the bytes from `begin` to `end`
    // The whole byte sequence of the mark, two bytes for \xC2\xA0, and empty when the digits stand
    // ungrouped.
    std::string group;
    std::string decimal;
    std::string currency;
    bool currencyAfter;
    bool glued;
};

Read readOf(const std::string& line) {
    const LineAmount got = findLineAmount(line);
    if (!got.found) return {"(none)", "", "", "", false, false};
    // `end` lies just after the last digit's bytes, so the difference is a length in bytes, not in
    // characters.
    return {line.substr(got.begin, got.end - got.begin),
            got.groupMark,
            got.decimalMark,
            got.currency,
            got.currencyAfter,
            got.glued};
}

TEST(LineAmount, ReadsTheNotationsOfTheWorld) {
    struct Case {
        std::string line;
        Read want;
    };
    // Literals are split after an escape such as \xA0 because a hex escape swallows every hex
    // digit that follows, here the 400. Lone high bytes stand beside UTF-8 sequences, and a mark
    // is expected back in the bytes of its own line. Blanks decide some rows: CHF counts after
    // "Total" and three blanks, but not after "Total list" and one. Digits decide others: in "1
    // 2345,00" four digits cannot follow a group blank, so the amount starts at 2345, and in
    // "1.234.567" the repeated point must be a group mark.
    const Case cases[] = {
        {"Purchase      1.234,56 EUR", {"1.234,56", ".", ",", "EUR", true, false}},
        {"Purchase     $12,345.67", {"12,345.67", ",", ".", "$", false, true}},
        {"Purchase   CHF 1'234.50", {"1'234.50", "'", ".", "CHF", false, false}},
        {"Purchase   EUR 1 234,56", {"1 234,56", " ", ",", "EUR", false, false}},
        {"Purchase   12 345 SEK", {"12 345", " ", "", "SEK", true, false}},
        {"Purchase   3\xA0"
         "400,00 EUR",
         {"3\xA0"
          "400,00",
          "\xA0", ",", "EUR", true, false}},
        {"Purchase   3\xC2\xA0"
         "400,00 EUR",
         {"3\xC2\xA0"
          "400,00",
          "\xC2\xA0", ",", "EUR", true, false}},
        {"Purchase   3\xE2\x80\xAF"
         "400,00 \xE2\x82\xAC",
         {"3\xE2\x80\xAF"
          "400,00",
          "\xE2\x80\xAF", ",", "\xE2\x82\xAC", true, false}},
        {"Purchase   CHF 3\x92"
         "400.00",
         {"3\x92"
          "400.00",
          "\x92", ".", "CHF", false, false}},
        {"Purchase   CHF 3\xE2\x80\x99"
         "400.00",
         {"3\xE2\x80\x99"
          "400.00",
          "\xE2\x80\x99", ".", "CHF", false, false}},
        {"Purchase   3.400,00\x80", {"3.400,00", ".", ",", "\x80", true, true}},
        {"Purchase   34,00,000.00 INR", {"34,00,000.00", ",", ".", "INR", true, false}},
        {"Purchase  Hardware list price $3,400.00", {"3,400.00", ",", ".", "$", false, true}},
        // A description is no currency, and its number no digit group.
        {"Purchase   Hardware list price      3.400,00", {"3.400,00", ".", ",", "", false, false}},
        {"Purchase  Systems 1 and 2   3 400,00", {"3 400,00", " ", ",", "", false, false}},
        {"Purchase  Systems 1 and 2 3.400,00", {"3.400,00", ".", ",", "", false, false}},
        {"Purchase  Hardware ..........   3.400,00", {"3.400,00", ".", ",", "", false, false}},
        {"Purchase  Hardware ..........3.400,00", {"3.400,00", ".", ",", "", false, false}},
        {"Purchase  Total   CHF 3'400.00", {"3'400.00", "'", ".", "CHF", false, false}},
        {"Purchase  Hardware   $ 3 400.00", {"3 400.00", " ", ".", "$", false, false}},
        {"Purchase  Hardware list price   EUR 3 400,00",
         {"3 400,00", " ", ",", "EUR", false, false}},
        {"Purchase  Total list CHF 3'400.00", {"3'400.00", "'", ".", "", false, false}},
        {"Purchase 1.234,56 Price", {"1.234,56", ".", ",", "", false, false}},
        {"Purchase  Total  1234", {"1234", "", "", "", false, false}},
        {"Purchase  1234,50", {"1234,50", "", ",", "", false, false}},
        {"Purchase  1.234.567", {"1.234.567", ".", "", "", false, false}},
        {"Purchase  3,40,000", {"3,40,000", ",", "", "", false, false}},
        {"Purchase  12345.678", {"12345.678", "", ".", "", false, false}},
        {"Purchase  1 2345,00", {"2345,00", "", ",", "", false, false}},
        {"Purchase  Total  -----", {"(none)", "", "", "", false, false}},
        {"Purchase1234", {"(none)", "", "", "", false, false}},
        {"", {"(none)", "", "", "", false, false}},
    };
    for (const Case& c : cases) {
        const Read got = readOf(c.line);
        // These checks do not stop the test, so one run shows each field that differs and still
        // reaches the later rows.
        EXPECT_EQ(got.amount, c.want.amount) << c.line;
        EXPECT_EQ(got.group, c.want.group) << c.line;
        EXPECT_EQ(got.decimal, c.want.decimal) << c.line;
        EXPECT_EQ(got.currency, c.want.currency) << c.line;
        EXPECT_EQ(got.currencyAfter, c.want.currencyAfter) << c.line;
        EXPECT_EQ(got.glued, c.want.glued) << c.line;
    }
}

TEST(LineAmount, TellsWhatAloneDoesNotTell) {
    struct Case {
        std::string line;
        // True when a single mark has three digits after it: 3,400 may be grouped or have three
        // decimals. Two different marks (3.400,00), a repeated one (1,234,567) or none (3060)
        // settle it.
        bool ambiguous;
        // Groups of two digits above the last three: 12,34,567.89 splits into 12, 34 and 567.
        bool indian;
        bool negative;
    };
    const Case cases[] = {
        {"Purchase  JPY 3,400", true, false, false},
        {"Purchase  3.400 kr", true, false, false},
        {"Purchase  Systems 1 and 2 3,400", true, false, false},
        {"Purchase  3.400,00", false, false, false},
        {"Purchase  1,234,567", false, false, false},
        {"Purchase  3060", false, false, false},
        {"Purchase  12,34,567.89", false, true, false},
        {"Purchase  -$1,234.50", false, false, true},
        {"Purchase  EUR -100,00", false, false, true},
    };
    for (const Case& c : cases) {
        const LineAmount got = findLineAmount(c.line);
        EXPECT_TRUE(got.found) << c.line;
        EXPECT_EQ(got.ambiguous, c.ambiguous) << c.line;
        EXPECT_EQ(got.indian, c.indian) << c.line;
        EXPECT_EQ(got.negative, c.negative) << c.line;
    }
    // The glued bytes are "-$": the minus goes into the sign and must not stay in the currency
    // text.
    EXPECT_EQ(findLineAmount("Purchase  -$1,234.50").currency, "$");
}

// The sign, currency and marks around the digits, as the notation writes them
// again; a currency in a column of its own; digits of another script.
TEST(LineAmount, TheTextAroundTheDigits) {
    struct Case {
        std::string line;
        std::string amount;
        std::string currency;
        bool negative;
        std::string prefix;
        std::string suffix;
    };
    // These are std::string objects because two literals cannot be joined with +. Joining at run
    // time also keeps a hex escape from swallowing a digit or letter after it.
    const std::string nbsp = "\xC2\xA0";
    const std::string rlm = "\xE2\x80\x8F";
    const std::string minus = "\xE2\x88\x92";
    const std::string shekel = "\xE2\x82\xAA";
    // A sign mark on the currency word pulls that word into the prefix, blank included: "-USD "
    // for -USD 3,703.50. In "JPY 3,704-" the minus is glued to the digits instead, so the prefix
    // stays empty and the suffix is "-". Dashes do not always mean a minus: a run of them before
    // the digits, or one on each side, is expected to leave the amount positive with no sign marks
    // kept.
    const Case cases[] = {
        {"Purchase  \xE2\x82\xAC" + nbsp + "-3.703,50", "3.703,50", "\xE2\x82\xAC", true,
         "\xE2\x82\xAC" + nbsp + "-", ""},
        {"Purchase  CHF-3\xE2\x80\x99"
         "703.50",
         "3\xE2\x80\x99"
         "703.50",
         "CHF", true, "CHF-", ""},
        {"Purchase  \xE2\x82\xAC" + nbsp + "3.703,50-", "3.703,50", "\xE2\x82\xAC", true,
         "\xE2\x82\xAC" + nbsp, "-"},
        {"Purchase  " + minus + "3.703,50" + nbsp + "kr", "3.703,50", "kr", true, minus,
         nbsp + "kr"},
        {"Purchase  " + rlm + "-3,703.50" + nbsp + shekel, "3,703.50", shekel, true, rlm + "-",
         nbsp + shekel},
        {"Purchase  Discount   -USD 3,703.50", "3,703.50", "USD", true, "-USD ", ""},
        {"Purchase  Discount  (3 703,50 CAD)", "3 703,50", "CAD", true, "(", " CAD)"},
        {"Purchase  Hardware   JPY 3,704-", "3,704", "JPY", true, "", "-"},
        {"Purchase  Hardware list price   EUR   58.130,00", "58.130,00", "EUR", false, "", ""},
        {"Purchase  Services      58.130,00", "58.130,00", "", false, "", ""},
        {"Purchase  ----------58.130,00", "58.130,00", "", false, "", ""},
        {"Purchase  -58.130,00-", "58.130,00", "", false, "", ""},
        {"Purchase  ----rc58.130,00", "58.130,00", "rc", false, "rc", ""},
        {"Purchase  58.130,00x\xE2\x88\x92y", "58.130,00", "", true, "", "\xE2\x88\x92"},
        {"Purchase  \xD9\xA3\xD9\xAC\xD9\xA7\xD9\xA0\xD9\xA3\xD9\xAB\xD9\xA5\xD9\xA0" + nbsp +
             "\xD8\xAC.\xD9\x85.",
         "\xD9\xA3\xD9\xAC\xD9\xA7\xD9\xA0\xD9\xA3\xD9\xAB\xD9\xA5\xD9\xA0", "\xD8\xAC.\xD9\x85.",
         false, "", nbsp + "\xD8\xAC.\xD9\x85."},
    };
    for (const Case& c : cases) {
        const LineAmount got = findLineAmount(c.line);
        // Stops the test at this row, because the next check cuts the line at offsets that mean
        // nothing without an amount.
        ASSERT_TRUE(got.found) << c.line;
        EXPECT_EQ(c.line.substr(got.begin, got.end - got.begin), c.amount) << c.line;
        EXPECT_EQ(got.currency, c.currency) << c.line;
        EXPECT_EQ(got.negative, c.negative) << c.line;
        EXPECT_EQ(got.prefix, c.prefix) << c.line;
        EXPECT_EQ(got.suffix, c.suffix) << c.line;
    }
    // Index 14 is the last row, the one with Arabic-Indic digits; a row added above it shifts this
    // index.
    const LineAmount arabic = findLineAmount(cases[14].line);
    // A code point, not a byte: the row's first digit is U+0663, and 0x0663 less 0x0660 gives 3.
    EXPECT_EQ(arabic.digitZero, 0x0660u);
    EXPECT_EQ(arabic.groupMark, "\xD9\xAC");
    EXPECT_EQ(arabic.decimalMark, "\xD9\xAB");
    // An Arabic-Indic 3 followed by an ASCII 4. The literal is split so that the 4 does not join
    // the escape.
    EXPECT_TRUE(findLineAmount("Purchase  \xD9\xA3"
                               "4")
                    .mixedScripts);
}

}  // namespace
}  // namespace rovezizi
