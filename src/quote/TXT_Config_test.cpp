/*
 * The tests feed short lists of quote lines to TXT_Config through addLine, or fill systems
 * directly, then compare the grouped lists, the currency conventions and the text written back.
 * The order of the lines is part of the input, because a line without a heading follows the
 * heading before it. Each test builds its own quotes, so nothing carries over between tests.
 */
#include "quote/TXT_Config.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace rovezizi {
namespace {

using Lines = QuoteLines;

// The lines go in one at a time and in order, since addLine routes a plain line by the heading it
// saw last.
void addAll(TXT_Config& quote, const Lines& lines) {
    for (const std::string_view line : lines) quote.addLine(line);
}

// Gives the numbers in order of first appearance, not sorted. The cast undoes the signed storage
// of `id`, so a number above the signed range compares as it was given.
std::vector<std::uint32_t> numbersOf(const TXT_Config& quote) {
    std::vector<std::uint32_t> numbers;
    for (const auto& system : quote.systems()) {
        numbers.push_back(static_cast<std::uint32_t>(system->id()));
    }
    return numbers;
}

// A failed write fails the calling test but does not end it: the text written up to then is still
// returned and compared.
std::string written(const TXT_Config& quote) {
    std::ostringstream out;
    EXPECT_TRUE(quote.writeTextQuote(out));
    return out.str();
}

TEST(TXT_Config, StartsAsAnEmptyQuote) {
    const TXT_Config quote;
    EXPECT_EQ(quote.id(), 0);
    EXPECT_EQ(quote.qty(), 1u);
    EXPECT_EQ(quote.currentSystem, 0u);
    EXPECT_TRUE(quote.systems().empty());
}

TEST(TXT_Config, RoutesLinesBySystemAndRegroupsThemOnWriting) {
    TXT_Config quote;
    // System 2 is the first to get a heading that counts, so it comes first in the list. "System 1
    // Summary" starts no system: it and the amount after it stay in the overall summary.
    addAll(quote, {
                      "Quotation 4711",
                      "System 1 Summary",
                      "Net Charges",
                      "Purchase      1.234,56 EUR",
                      "System 2 Price Summary",
                      "Purchase        500,00 EUR",
                      "System 2 Hardware Configuration",
                      "0021  Maintenance service            N/C",
                      "System 1 Hardware Configuration",
                      "one",
                      "System 2 Price Summary",
                      "two",
                      "System 01 Software Configuration",
                      "three",
                  });

    EXPECT_EQ(quote.summaries, (Lines{"Quotation 4711", "System 1 Summary", "Net Charges",
                                      "Purchase      1.234,56 EUR"}));
    // Read from "1.234,56 EUR" when the first system 2 heading arrived; the later "500,00 EUR"
    // belongs to system 2 and is not looked at.
    EXPECT_EQ(quote.currency, "EUR");
    EXPECT_EQ(quote.thousand, ".");
    EXPECT_EQ(quote.decimal, ",");
    EXPECT_EQ(quote.currentSystem, 1u);
    ASSERT_EQ(numbersOf(quote), (std::vector<std::uint32_t>{2, 1}));

    const TXT_System& second = *quote.systems()[0];
    EXPECT_EQ(second.qty(), 1u);
    // Once `rest` has a line, nothing goes to `totals` any more. The second "System 2 Price
    // Summary" and "two" therefore land in `rest`, although the same heading opened `totals`
    // before.
    EXPECT_EQ(second.totals, (Lines{"System 2 Price Summary", "Purchase        500,00 EUR"}));
    EXPECT_EQ(second.rest,
              (Lines{"System 2 Hardware Configuration", "0021  Maintenance service            N/C",
                     "System 2 Price Summary", "two"}));
    const TXT_System& first = *quote.systems()[1];
    // The first line routed to system 1 is already its detail heading, so its `totals` never gets
    // a line. "System 01" reads as number 1 and adds to the same system.
    EXPECT_TRUE(first.totals.empty());
    EXPECT_EQ(first.rest, (Lines{"System 1 Hardware Configuration", "one",
                                 "System 01 Software Configuration", "three"}));

    // The written order differs from the input: "two" now stands before all lines of system 1,
    // because each system is written as a whole.
    EXPECT_EQ(written(quote),
              "Quotation 4711\nSystem 1 Summary\nNet Charges\nPurchase      1.234,56 EUR\n"
              "System 2 Price Summary\nPurchase        500,00 EUR\n"
              "System 2 Hardware Configuration\n0021  Maintenance service            N/C\n"
              "System 2 Price Summary\ntwo\n"
              "System 1 Hardware Configuration\none\nSystem 01 Software Configuration\nthree\n");
}

TEST(TXT_Config, LinesThatAreNoHeadingStayWhereTheyAre) {
    TXT_Config quote;
    // "System 0" yields number 0, which addLine takes as no heading, so `currentSystem` stays 0
    // and all four lines go to the overall summary.
    addAll(quote, {"System 0 Price Summary", "System 1 Summary", "Net Charges",
                   "Purchase   1.234,56 EUR"});
    EXPECT_TRUE(quote.systems().empty());
    EXPECT_EQ(quote.summaries.size(), 4u);
    EXPECT_EQ(quote.decimal, "");  // read only when the first system heading comes
    EXPECT_EQ(written(quote),
              "System 0 Price Summary\nSystem 1 Summary\nNet Charges\nPurchase   1.234,56 EUR\n");
}

TEST(TXT_Config, CurrencyConventionsComeFromTheNetAmountsOfTheSummary) {
    struct Case {
        std::string name;
        Lines summary;
        std::string currency;
        std::string thousand;
        std::string decimal;
    };
    // An amount counts only after "Net Charges". In the second case "1234" shows no separator, so
    // both come from the following "1.234,00", and the currency stays empty as neither amount
    // names one.
    const Case cases[] = {
        {"amount only before Net Charges", {"Purchase   1.234,56 EUR", "Net Charges"}, "", "", ""},
        {"first net amount without decimals",
         {"Net Charges", "Purchase   1234", "Purchase   1.234,00"},
         "",
         ".",
         ","},
        {"glued dollars", {"Net Charges", "Purchase     $12,345.67"}, "$", ",", "."},
        {"Swiss francs", {"Net Charges", "Purchase   CHF 1'234.50"}, "CHF", "'", "."},
        {"grouped by blanks", {"Net Charges", "Purchase   EUR 1 234,56"}, "EUR", " ", ","},
    };
    for (const Case& c : cases) {
        TXT_Config quote;
        addAll(quote, c.summary);
        // This heading triggers the scan of the summary; without it the three strings would stay
        // empty in every case.
        quote.addLine("System 1 Hardware Configuration");
        // Amount lines routed to a system never change the conventions.
        quote.addLine("Purchase   9,99");
        EXPECT_EQ(quote.currency, c.currency) << c.name;
        EXPECT_EQ(quote.thousand, c.thousand) << c.name;
        EXPECT_EQ(quote.decimal, c.decimal) << c.name;
    }
}

TEST(TXT_Config, FindOrAddSystemKeepsOneSystemPerNumber) {
    TXT_Config quote;
    // The reference is held across thousands of insertions. It stays good because the vector owns
    // its systems through pointers: growing moves the pointers, not the systems.
    TXT_System& seven = quote.findOrAddSystem(7);
    seven.rest.push_back("kept");
    for (std::uint32_t number = 1; number <= 16000; ++number) quote.findOrAddSystem(number);
    EXPECT_EQ(&quote.findOrAddSystem(7), &seven);
    EXPECT_EQ(seven.rest, Lines{"kept"});
    // Number 7 exists already, so the loop adds 15999 systems to it. 7 keeps index 0, 1 takes
    // index 1, and numbers above 7 stand at their number minus one, as 16000 at 15999.
    ASSERT_EQ(quote.systems().size(), 16000u);
    EXPECT_EQ(quote.systems()[0]->id(), 7);
    EXPECT_EQ(quote.systems()[1]->id(), 1);
    EXPECT_EQ(quote.systems()[15999]->id(), 16000);
}

TEST(TXT_Config, SwedishCountryWritesWholeAmountsGroupedByPeriods) {
    TXT_Config quote;
    addAll(quote, {"Net Charges", "Purchase   EUR 1 234,56", "System 1 Hardware Configuration"});
    // A code without "SE" is stored but leaves the separators read from "1 234,56" alone; only the
    // second call replaces them.
    quote.setCountry("DE");
    EXPECT_EQ(quote.country, "DE");
    EXPECT_EQ(quote.decimal, ",");
    EXPECT_EQ(quote.thousand, " ");
    quote.setCountry("SE");
    EXPECT_EQ(quote.country, "SE");
    EXPECT_EQ(quote.decimal, "");
    EXPECT_EQ(quote.thousand, ".");
}

TEST(TXT_Config, NotFoundPricesCountOnlyInTheServiceProductsSection) {
    struct Case {
        std::string name;
        Lines totals;
        Lines rest;
        bool found;
    };
    // The search is case-sensitive and needs the section to have started, on the same line or an
    // earlier one. `totals` is not searched, even when it holds both texts.
    const Case cases[] = {
        {"on the section's first line",
         {},
         {"System 1 Hardware Configuration", "Initial Service Products   Not found"},
         true},
        {"later in the section",
         {},
         {"System 1 Hardware Configuration", "0001 Group A Initial Service", "0021 x Not found"},
         true},
        {"before the section",
         {},
         {"System 1 Hardware Configuration", "0021 x Not found", "Initial Service Products"},
         false},
        {"other letter case",
         {},
         {"Initial Service Products", "0021 x not found", "0022 x Not Found"},
         false},
        {"in the system summary", {"Initial Service", "Not found"}, {"x"}, false},
    };
    for (const Case& c : cases) {
        TXT_Config quote;
        TXT_System& first = quote.findOrAddSystem(1);
        // This system opens its section without a hit. The section state must start afresh for the
        // next system, or the "before the section" case would give true.
        first.rest = {"System 1 Hardware Configuration", "Initial Service Products"};
        TXT_System& second = quote.findOrAddSystem(2);
        second.totals = c.totals;
        second.rest = c.rest;
        EXPECT_EQ(quote.hasNotFoundPrices(), c.found) << c.name;
    }
}

TEST(TXT_Config, WritingReportsAFailedStream) {
    TXT_Config quote;
    quote.addLine("Quotation 4711");
    // A stream without a buffer starts in a failed state, so the very first write fails.
    std::ostream broken(nullptr);
    EXPECT_FALSE(quote.writeTextQuote(broken));

    std::stringbuf buffer;
    std::ostream out(&buffer);
    // The failed attempt changed nothing in the quote, so the same quote can be written again in
    // full.
    EXPECT_TRUE(quote.writeTextQuote(out));
    EXPECT_EQ(buffer.str(), "Quotation 4711\n");
}

TEST(TXT_Config, HostileLinesAreKeptWhole) {
    using namespace std::string_literals;
    // The heading's number and its last word lie ten million characters apart, and the line must
    // still open the detail of system 3.
    const std::string huge = "System 3 " + test::longText(10'000'000, 'x') + " y";
    // The `s` suffix keeps the leading zero byte in the string; a plain literal would end there
    // and give an empty line. The byte 0x80 after "System" keeps the line from being a heading.
    const std::string bytes = "\0\xff System\x80 1 a b"s;
    TXT_Config quote;
    addAll(quote, {bytes, huge, test::longText(10'000'000, ' ')});
    EXPECT_EQ(quote.summaries, Lines{bytes});
    ASSERT_EQ(numbersOf(quote), std::vector<std::uint32_t>{3});
    EXPECT_EQ(quote.systems()[0]->rest, (Lines{huge, test::longText(10'000'000, ' ')}));
}

}  // namespace
}  // namespace rovezizi
