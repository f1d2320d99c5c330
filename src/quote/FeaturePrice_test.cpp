/*
 * Checks setFeaturePrice on small quotes built line by line, comparing whole lines so that every
 * blank counts. quoteWith puts the detail lines under a heading for system 1, and detailOf reads
 * them back after the call. The cases cover where the price lands, which lines are touched, how
 * the key comes from the feature code, the failure texts, and columns counted in characters
 * instead of bytes.
 */
#include "quote/FeaturePrice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"

namespace rovezizi {
namespace {

using Lines = QuoteLines;

// The text ends on column 25 and the "C" stands on column 40, so a price of 8 characters is
// expected after 7 blanks, on columns 33 to 40.
const std::string kFeatureLine = "0021  Maintenance service            N/C";

// A quote whose system 1 shows `detail` as its detail lines.
TXT_Config quoteWith(const Lines& detail) {
    // The heading opens system 1 and is itself kept as the first detail line, so detail[0] of a
    // case is found at index 1 of detailOf.
    TXT_Config quote;
    quote.addLine("System 1 Hardware Configuration");
    for (const std::string_view line : detail) quote.addLine(line);
    return quote;
}

// Needs a quote with at least one system. The result refers into the quote, so a caller that wants
// the lines as they were must copy them.
const Lines& detailOf(const TXT_Config& quote) {
    return quote.systems().front()->rest;
}

TEST(FeaturePrice, ThePriceEndsWhereNoChargeEnded) {
    struct Case {
        std::string featureLine;
        std::string price;
        std::string want;
    };
    // A price keeps the column of the "C" only if a blank is left after the text. In "0021
    // Maintenance", 16 columns, followed by 4 blanks and "N/C", the "C" is on column 23; a price
    // of 8 would start on column 16, inside the text, so it moves to column 18. With 7 blanks the
    // "C" is on column 26 and the price fits on columns 19 to 26.
    const Case cases[] = {
        {kFeatureLine, "1.234,50", "0021  Maintenance service       1.234,50   OTC"},
        {kFeatureLine, "12,345.67", "0021  Maintenance service      12,345.67   OTC"},
        {kFeatureLine, "1'234.50", "0021  Maintenance service       1'234.50   OTC"},
        {kFeatureLine, "1 234,50", "0021  Maintenance service       1 234,50   OTC"},
        {kFeatureLine, "12.346", "0021  Maintenance service         12.346   OTC"},
        {kFeatureLine, "Not Found", "0021  Maintenance service      Not Found"},
        // Prices narrower than "N/C" leave none of it showing.
        {kFeatureLine, "95", "0021  Maintenance service             95   OTC"},
        {kFeatureLine, "5", "0021  Maintenance service              5   OTC"},
        {"0021 N/C", "100", "0021 100   OTC"},
        // Prices wider than the room before the end of "N/C" go one blank
        // after the key: the key is never written over.
        {"0021 N/C", "2.345,00", "0021 2.345,00   OTC"},
        {"0021 N/C", "12.345,00", "0021 12.345,00   OTC"},
        {"0021 N/C", "1.234.567,00", "0021 1.234.567,00   OTC"},
        {"0021 N/C", "Not Found", "0021 Not Found"},
        {"0021 Maintenance service N/C", "12.345,60", "0021 Maintenance service 12.345,60   OTC"},
        {"0021 Maintenance   N/C", "1.234,50", "0021 Maintenance 1.234,50   OTC"},
        {"0021 Maintenance    N/C", "1.234,50", "0021 Maintenance 1.234,50   OTC"},
        {"0021 Maintenance       N/C", "1.234,50", "0021 Maintenance  1.234,50   OTC"},
        // Text after "N/C" is kept: in its column while blanks make room, else
        // one blank after "OTC".
        {"0021  Service        N/C         each", "1.234,50",
         "0021  Service   1.234,50   OTC   each"},
        {"0021  Service        N/C each", "1.234,50", "0021  Service   1.234,50   OTC each"},
        {"0021  Service        N/C  each", "Not Found", "0021  Service  Not Found  each"},
        // A negative total is an amount too.
        {kFeatureLine, "-100,00", "0021  Maintenance service        -100,00   OTC"},
        // The CR of a CR LF line end read as a byte stays the line's last character.
        {kFeatureLine + "\r", "1.234,50", "0021  Maintenance service       1.234,50   OTC\r"},
        {kFeatureLine + "\r", "Not Found", "0021  Maintenance service      Not Found\r"},
        {"0021 N/C\r", "12.345,00", "0021 12.345,00   OTC\r"},
    };
    for (const Case& c : cases) {
        // A new quote for each case, because a placed price replaces the "N/C" the next call would
        // look for. The section line must come first: feature lines ahead of it are passed over.
        TXT_Config quote = quoteWith({"Initial Service Products", c.featureLine});
        // The code has three parts, so its key is the last one, 0021.
        const Result<bool> placed = setFeaturePrice(quote, 1, "5309-M14-0021", c.price);
        EXPECT_TRUE(placed.value) << c.price;
        EXPECT_EQ(detailOf(quote).back(), c.want) << c.featureLine << " / " << c.price;
        EXPECT_EQ(placed.status.text(), "") << c.price;
    }
}

TEST(FeaturePrice, EveryFeatureLineOfTheSectionAndNoneBeforeIt) {
    // The first line matches the key and shows "N/C" but stands before the section, so it must
    // stay as it is. The section line also shows that words may come before "Initial Service
    // Products".
    TXT_Config quote = quoteWith({
        kFeatureLine,
        "0001 Group A Initial Service Products",
        "0021  Maintenance service            N/C",
        "0022  Other service                  N/C",
        "0021  Maintenance, second line       N/C",
    });
    EXPECT_TRUE(setFeaturePrice(quote, 1, "5309-M14-0021", "1.234,50").value);
    EXPECT_EQ(detailOf(quote), (Lines{
                                   "System 1 Hardware Configuration",
                                   kFeatureLine,
                                   "0001 Group A Initial Service Products",
                                   "0021  Maintenance service       1.234,50   OTC",
                                   "0022  Other service                  N/C",
                                   "0021  Maintenance, second line  1.234,50   OTC",
                               }));
}

TEST(FeaturePrice, KeyOfTheFeatureCode) {
    TXT_Config quote = quoteWith({"Initial Service Products", "XYZ   Service         N/C"});
    // A code without "-" is its own key. "Not Found" is no amount, so it ends on the column of the
    // "C" without "OTC" after it.
    EXPECT_TRUE(setFeaturePrice(quote, 1, "XYZ", "Not Found").value);
    EXPECT_EQ(detailOf(quote).back(), "XYZ   Service   Not Found");

    // Only a code of three parts is cut to its last part. This one has two, so the key is the
    // whole code with a blank for the "-", as the error text shows.
    const Result<bool> placed = setFeaturePrice(quote, 1, "5309-0021", "1,00");
    EXPECT_FALSE(placed.value);
    EXPECT_EQ(placed.status.text(), "TXT File - HWMA Feature '5309 0021' not found");
}

TEST(FeaturePrice, FailuresChangeNoLineAndSayWhy) {
    struct Case {
        std::string name;
        Lines detail;
        std::string error;
    };
    // One case for each way to fail, in the order the function tests them: the section was never
    // reached, it was reached but no line had the key, or a line had the key but no "N/C". The
    // last case uses "n/c" because the search is case-sensitive.
    const Case cases[] = {
        {"no service products section",
         {kFeatureLine},
         "Unable to locate service products section"},
        {"no line of the feature",
         {"Initial Service Products", "0022  Other service   N/C"},
         "TXT File - HWMA Feature '0021' not found"},
        {"the feature line shows no N/C",
         {"Initial Service Products", "0021  Maintenance service   n/c"},
         "TXT File - HWMA Feature '0021' not followed by 'N/C'"},
    };
    for (const Case& c : cases) {
        TXT_Config quote = quoteWith(c.detail);
        // A copy, not a reference, or the comparison below would hold the changed lines against
        // themselves.
        const Lines before = detailOf(quote);
        const Result<bool> placed = setFeaturePrice(quote, 1, "5309-M14-0021", "1.234,50");
        EXPECT_FALSE(placed.value) << c.name;
        EXPECT_EQ(placed.status.text(), c.error) << c.name;
        EXPECT_EQ(detailOf(quote), before) << c.name;
    }
}

TEST(FeaturePrice, SystemWithoutDetailLines) {
    TXT_Config quote;
    quote.addLine("Quotation 4711");
    // System 4 is not in the quote, so the call adds it empty and returns early. That is a success
    // with the value false, unlike the failures above, which also carry an error text.
    const Result<bool> placed = setFeaturePrice(quote, 4, "5309-M14-0021", "1.234,50");
    EXPECT_FALSE(placed.value);
    EXPECT_TRUE(placed.ok());
    ASSERT_EQ(quote.systems().size(), 1u);
    EXPECT_EQ(quote.systems()[0]->id(), 4);
    EXPECT_TRUE(quote.systems()[0]->totals.empty());
    EXPECT_TRUE(quote.systems()[0]->rest.empty());
}

// In a UTF-8 quote a character is a column: the price still ends under the
// "C" of "N/C" and a price too wide for the room keeps one blank after the
// description, counted in characters.
TEST(FeaturePrice, UTF8QuotesCountCharacters) {
    struct Case {
        std::string line;
        std::string price;
        std::string want;
    };
    // The price is 10 bytes but 8 characters, as its narrow no-break space takes three bytes. The
    // first line therefore gets 5 blanks before the price, where counting bytes would give 3. The
    // literals are split after \xAF because a hex escape would otherwise take in the digits 234
    // that follow.
    const Case cases[] = {
        {"0021  Wartung f\xC3\xBCr Ger\xC3\xA4te          N/C",
         "1\xE2\x80\xAF"
         "234,50",
         "0021  Wartung f\xC3\xBCr Ger\xC3\xA4te     1\xE2\x80\xAF"
         "234,50   OTC"},
        {"0021  Entretien \xC3\xA9t\xC3\xA9 N/C",
         "1\xE2\x80\xAF"
         "234,50",
         "0021  Entretien \xC3\xA9t\xC3\xA9 1\xE2\x80\xAF"
         "234,50   OTC"},
    };
    for (const Case& c : cases) {
        TXT_Config quote = quoteWith({"Initial Service Products", c.line});
        EXPECT_TRUE(
            setFeaturePrice(quote, 1, "5309-M14-0021", c.price, ColumnCount::utf8Characters).value);
        EXPECT_EQ(detailOf(quote).back(), c.want) << c.line;
    }
}

TEST(FeaturePrice, HostileLines) {
    using namespace std::string_literals;
    // Ten million blanks stand between the key and "N/C". The price is 5 characters wider than
    // "N/C", so 9,999,995 of them must remain.
    const std::string wide = "0021" + test::longText(10'000'000, ' ') + "N/C";
    // The s suffix keeps the bytes after the NUL; a plain literal would end the string at "0021".
    const std::string bytes = "0021\0\xff  N/C"s;
    TXT_Config quote = quoteWith({"Initial Service Products", wide, bytes, "N/C"});
    EXPECT_TRUE(setFeaturePrice(quote, 1, "0021", "1.234,50").value);
    EXPECT_EQ(detailOf(quote)[2], "0021" + test::longText(9'999'995, ' ') + "1.234,50   OTC");
    EXPECT_EQ(detailOf(quote)[3], bytes);  // word 1 is not the key

    // Now the key includes the NUL and the \xff byte, so the line passed over above matches. Its
    // text takes 6 bytes and the "C" is byte 11, which leaves one blank before the 4 bytes of
    // "7,00".
    EXPECT_TRUE(setFeaturePrice(quote, 1, "0021\0\xff"s, "7,00").value);
    EXPECT_EQ(detailOf(quote)[3], "0021\0\xff 7,00   OTC"s);
}

}  // namespace
}  // namespace rovezizi
