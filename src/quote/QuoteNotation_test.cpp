/*
 * Checks how the notation of a quote's amounts is learnt, by giving learnNotation short summaries
 * and comparing the marks, decimals, sign form or refusal text that come back. The first two tests
 * use only a summary and a currency record; the last adds detail lines, which may settle what the
 * summary leaves open but not overturn it. Refusals are compared as whole texts, so the line
 * number, counted from 1, and the quoted amount are part of what is checked. The tests share no
 * state.
 */
#include "quote/QuoteNotation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rovezizi {
namespace {

using Lines = QuoteLines;

// Each summary here holds only "Net Charges" and amount lines, and no detail is passed, so the
// result rests on those amounts and, where they leave a mark open, on the record.
TEST(QuoteNotation, LearntFromAllAmountsOfTheSummary) {
    struct Case {
        std::string name;
        Lines lines;
        // Matters only for an open amount such as 3.400: its mark is compared with the record's
        // thousand first, then with its decimal.
        CurrencyConventions record;
        // Empty when no amount shows a decimal mark; likewise `thousand` is empty when none shows
        // a group.
        std::string decimal;
        std::string thousand;
        bool indian;
    };
    // Two cases traced: "3.400 kr" alone is open, the record's thousand is ".", so "." groups and
    // no decimal mark is known. With the record {",", "."} the same "." misses the thousand and
    // matches the decimal, so 3.400 reads as three and four tenths. In the second case 850,00
    // follows "Net Charges" and is learnt before 3.400,00, so an amount without groups must not
    // settle that there are none.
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
        // Ends the whole test at the first refused case, as the values below mean nothing after a
        // refusal; the name and status text tell which case it was.
        ASSERT_TRUE(got.ok()) << c.name << ": " << got.status.text();
        EXPECT_TRUE(got.value.found) << c.name;
        EXPECT_EQ(got.value.notation.decimal, c.decimal) << c.name;
        EXPECT_EQ(got.value.notation.thousand, c.thousand) << c.name;
        EXPECT_EQ(got.value.notation.indian, c.indian) << c.name;
        // Matters most for 3060 beside 1.234,00: a whole amount without any mark must not count as
        // proof that four digits go ungrouped, while 3703,500 below, which shows a decimal mark,
        // does.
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

    // Whole amounts without any mark are amounts (the price at the end of
    // the other line gives their decimals); a quote whose amount lines show
    // none is not readable.
    const Result<LearntNotation> whole =
        learnNotation({"Net Charges", "Purchase  3060", "Total  1.234,56"}, {});
    EXPECT_TRUE(whole.ok());
    EXPECT_TRUE(whole.value.found);
    EXPECT_EQ(whole.value.notation.decimal, ",");
    // "Total" is neither an amount line nor in a totals section, so its price counts as a detail:
    // it can shape the notation but does not set `found`. With nothing open or refused, the result
    // is still ok.
    const Result<LearntNotation> none =
        learnNotation({"Net Charges", "Purchase  Services", "Total  1.234,56"}, {});
    EXPECT_TRUE(none.ok());
    EXPECT_FALSE(none.value.found);

    // The lines of a totals section tell too: the discount gives the negative
    // form, the hardware line decides 2.625; a line outside stays unread.
    const std::string rule(36, '_');
    // The 36 underscores are the shortest run taken as a separator. The section reaches to the
    // last one before the next heading, so the first rule does not cut off the discount line.
    // 12.345.678 repeats its mark, which can only be grouping, and that decides 2.625, 5.813 and
    // 3.704.
    const Result<LearntNotation> sections =
        learnNotation({"Valid until 31.01.2027", "Service Section Totals", "  Hardware   2.625 EUR",
                       "  Services   12.345.678 EUR", "  " + rule, "  Discount   5.813- EUR",
                       "  " + rule, "Net Charges", "Purchase  Total   3.704 EUR"},
                      {});
    ASSERT_TRUE(sections.ok()) << sections.status.text();
    EXPECT_EQ(sections.value.notation.thousand, ".");
    EXPECT_EQ(sections.value.notation.decimal, "");
    // 5.813- is itself open, but an amount's affixes are learnt before its marks are judged, so
    // its trailing sign still counts.
    EXPECT_TRUE(sections.value.notation.negativeModel);
    EXPECT_EQ(sections.value.notation.negative.after, "-");

    // Digits of two scripts; the KOI8 no-break space beside another group.
    const Result<LearntNotation> scripts = learnNotation(
        {"Purchase  \xD9\xA1\xD9\xA2\xD9\xAB\xD9\xA5\xD9\xA0", "Purchase  12,50"}, {});
    EXPECT_EQ(scripts.status.text(),
              "Ambiguous amount notation in the text quote at line 2: '12,50'");
    // The literal is split after \x9A because a hex escape takes in every hex digit that follows,
    // and would swallow the 130. The refusal names the amount grouped otherwise, not the one with
    // the KOI8 byte.
    const Result<LearntNotation> koi8 = learnNotation({"Purchase  58\x9A"
                                                       "130,00 UAH",
                                                       "Purchase  1.234,00 UAH"},
                                                      {});
    EXPECT_EQ(koi8.status.text(),
              "Ambiguous amount notation in the text quote at line 2: '1.234,00'");
    // 850,00 has only three integer digits, so it is no long amount grouped otherwise and the KOI8
    // mark stands.
    EXPECT_EQ(learnNotation({"Purchase  58\x9A"
                             "130,00 UAH",
                             "Purchase  850,00 UAH"},
                            {})
                  .value.notation.thousand,
              "\x9A");

    // 1.234,50 tells two decimals and 6.481,125 three; the marks agree, but the differing counts
    // alone are enough to refuse.
    const Result<LearntNotation> decimals =
        learnNotation({"Purchase  1.234,50", "Purchase  6.481,125"}, {});
    EXPECT_EQ(decimals.status.text(),
              "Ambiguous amount notation in the text quote at line 2: '6.481,125'");
}

// Each price is tried on a copy of what has been learnt so far, and the copy is kept only if every
// open summary amount then settles and the price itself reads in the result.
TEST(QuoteNotation, PricesOnDetailLinesTellWhatAgrees) {
    struct Case {
        std::string name;
        Lines detail;
        std::string decimal;
        std::string thousand;
        unsigned decimals;
    };
    // The summary alone leaves "," open: both its amounts read either way.
    const Lines summary = {"Net Charges",
                           "Purchase  Total   \xC2\xA5"
                           "6,483",
                           "Purchase  Order   \xC2\xA5"
                           "5,250"};
    // In the second case 12.50 makes "." the decimal mark, which leaves "," to group 6,483 and
    // 5,250. The price without a currency is not skipped, but its affixes are not learnt, since it
    // does not show the summary's currency. In the last case 1,234,567 has already made "," the
    // group mark, so 12,50 fails and is dropped without a refusal.
    const Case cases[] = {
        {"a long grouped price settles the groups",
         {"0100     Installation        \xC2\xA5"
          "1,234,567"},
         "",
         ",",
         2},
        {"a price with decimals settles them",
         {"0100     Installation        \xC2\xA5"
          "12.50"},
         ".",
         ",",
         2},
        {"a price of no currency tells as well",
         {"0100     Installation        1,250,000"},
         "",
         ",",
         2},
        {"the first that fits tells; one that then disagrees is passed over",
         {"0100     Installation        \xC2\xA5"
          "1,234,567",
          "0200  Setup   \xC2\xA5"
          "12,50"},
         "",
         ",",
         2},
    };
    for (const Case& c : cases) {
        const Result<LearntNotation> got = learnNotation(summary, {}, {&c.detail});
        ASSERT_TRUE(got.ok()) << c.name << ": " << got.status.text();
        EXPECT_EQ(got.value.notation.decimal, c.decimal) << c.name;
        EXPECT_EQ(got.value.notation.thousand, c.thousand) << c.name;
        EXPECT_EQ(got.value.notation.decimals, c.decimals) << c.name;
    }

    // Dates, codes, quantities, percentages, other currencies and prices
    // that disagree tell nothing: the summary stays open, and the refusal
    // names its own line.
    const Lines noise = {"Quote:  2026-0042      Valid until: 31.01.2027",
                         "Delivered by   2027-01-31",
                         "4711     K2B    Warehouse control server     4711-K2B",
                         "         1001   Memory extension 64 GB           1.000",
                         "         1002   Rack units                        12",
                         "Discount rate                               12.50 %",
                         "Freight                                     12.50 USD",
                         "Part                                        A12.50B",
                         std::string("Installation   \xC2\xA5") + "1,234.5",
                         "Installation   12.50 then 3 days"};
    const Result<LearntNotation> open = learnNotation(summary, {}, {&noise});
    // A trial that ends in a refusal is discarded whole, so the refusal reported is still the
    // summary's own, with its line number and text; lines from `detail` carry neither.
    EXPECT_EQ(open.status.text(), "Ambiguous amount notation in the text quote at line 2: '6,483'");

    // A summary that shows its decimals keeps them against a detail line's;
    // one that shows none takes them from a price in its own notation.
    const Lines shows = {"Net Charges", "Purchase  Total   1.234,50 EUR"};
    const Lines threeDecimals = {"Setup              1.234,500 EUR", "Setup   9,125.50 EUR"};
    // The summary has no open amount and shows a decimal mark, so learnNotation returns before it
    // looks at either of these prices.
    const Result<LearntNotation> kept = learnNotation(shows, {}, {&threeDecimals});
    ASSERT_TRUE(kept.ok()) << kept.status.text();
    EXPECT_EQ(kept.value.notation.decimals, 2u);
    EXPECT_EQ(kept.value.notation.decimal, ",");
    const Lines whole = {"Net Charges", "Purchase  Total   3060 EUR"};
    const Lines priced = {"Valid until 31.01.2027", "Setup              1.250,50 EUR"};
    // 3060 leaves nothing open but shows no decimal mark, so the detail lines are read after all;
    // 1.250,50 shares the currency EUR and supplies both marks.
    const Result<LearntNotation> fromDetail = learnNotation(whole, {}, {&priced});
    ASSERT_TRUE(fromDetail.ok()) << fromDetail.status.text();
    EXPECT_EQ(fromDetail.value.notation.decimal, ",");
    EXPECT_EQ(fromDetail.value.notation.thousand, ".");
    EXPECT_EQ(learnNotation(whole, {}).value.notation.decimal, "");

    // A price that would leave the summary's amount open to a second reading
    // is passed over: 2.625 stays the record's three decimals.
    const Lines record = {"Net Charges", "Purchase  Total   2.625"};
    const Lines twoDecimals = {"Setup              12.50"};
    // The record makes "." the decimal mark of 2.625, hence three decimals. Trying 12.50 would
    // tell two, which clashes with those three when 2.625 is settled again, so the trial is
    // dropped.
    const Result<LearntNotation> byRecord = learnNotation(record, {",", "."}, {&twoDecimals});
    ASSERT_TRUE(byRecord.ok()) << byRecord.status.text();
    EXPECT_EQ(byRecord.value.notation.decimal, ".");
    EXPECT_EQ(byRecord.value.notation.decimals, 3u);

    // The summary's own lines outside its totals sections tell the same way.
    const Result<LearntNotation> inSummary = learnNotation({"Valid until 31.01.2027",
                                                            "Freight    \xC2\xA5"
                                                            "1,234,567",
                                                            "Net Charges",
                                                            "Purchase  Total   \xC2\xA5"
                                                            "6,483"},
                                                           {});
    // No `detail` is passed: the freight line lies outside any totals section and is no amount
    // line, so its price is tried as a detail, and 1,234,567 settles "," as the group mark of
    // 6,483.
    ASSERT_TRUE(inSummary.ok()) << inSummary.status.text();
    EXPECT_EQ(inSummary.value.notation.thousand, ",");
}

}  // namespace
}  // namespace rovezizi
