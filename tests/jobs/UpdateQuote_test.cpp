/*
 * Builds small text quotes and priced record files, runs the update job on them and compares its
 * return value, error text, written quote and log with exact expectations. The helpers return
 * lists of lines, which a test may edit by content or by position before run() writes them to disk
 * and starts the job. run() leaves its results in the shared members error and output and
 * overwrites them on the next call, so a test that compares two runs copies them first. Log checks
 * read the text from log(), which grows over the runs of one test unless the test removes the log
 * file.
 */
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "RecordText.h"
#include "TestSupport.h"
#include "UpdateJobRun.h"
#include "api/Pemx_HWMA.h"
#include "log/DiagnosticLog.h"
#include "rovezizi.h"

namespace rovezizi {
namespace {

using namespace test;

// A priced product text: hwma and wsu per year, warranty and duration years.
std::string pricedProduct(const std::string& typeModel, const std::string& feature,
                          const std::string& hwma, const std::string& wsu,
                          const std::string& features = "") {
    // The fixed 1 and 3 are the warranty and the duration years, and the expected amounts in these
    // tests rest on them: hwma counts for 3 - 1 = 2 years and wsu for 1 year. So "100" and "50"
    // give 100 * 2 + 50 = 250 per unit. Changing either number shifts nearly every expected total
    // below. Entries in features must end in "^" themselves, since nothing is appended after them.
    return textLine("EMA", "product=" + typeModel + ";;" + feature + ";;L;1;3;HW3;WS1;" + hwma +
                               ";" + wsu + "^" + features);
}

// systemLines takes complete records in file order, each system line ahead of the texts and
// products that belong to it. The country goes into the header only; the currency record stays EUR
// whatever the country.
std::string pricedFile(const std::vector<std::string>& systemLines,
                       const std::string& country = "DE") {
    // These three records lead every file built here, so one system with one product makes five
    // records, the number the class dump test expects.
    std::vector<std::string> lines{headerLine(country), classificationLine(),
                                   textLine("EMA", "currency=EUR^thousend=.^decimal=,^")};
    lines.insert(lines.end(), systemLines.begin(), systemLines.end());
    return fileOf(lines);
}

// A quote's totals sections in the notation of `amount` (an amount line
// "Purchase  Total <amount>").
std::vector<std::string> totalsSections(const std::string& amountLine) {
    // The job puts its "Extended HWMA" lines relative to the separators: after both separators of
    // the first section and after the one in "Overall System Order". "Net Charges" has no
    // separator and gets no added line below it. The amount line also serves as the pattern for
    // notation and width.
    return {"Service Section Totals",
            "  ____________________________________",
            amountLine,
            "  ____________________________________",
            "Net Charges",
            amountLine,
            "Overall System Order",
            "  ____________________________________",
            amountLine};
}

// The maintenance line ahead of "Initial Service" is a decoy: it starts with 0021 and ends in N/C
// like the real one, yet must come through unchanged. Only the key line inside the section is
// priced. Tests reach that line as size() - 2 and the installation line as back(), so adding or
// reordering lines here breaks them.
std::vector<std::string> detail(unsigned system, const std::string& key) {
    const std::string n = std::to_string(system);
    return {"System " + n + " Hardware Configuration",
            "0021     Maintenance line before the section       N/C", "Initial Service",
            key + "     Maintenance service                       N/C",
            "0100     Installation                              N/C"};
}

// All price summaries come first and all hardware details after them. The job's output does not
// keep this order: it moves each system's details directly behind that system's summary, as the
// two-system test shows.
std::vector<std::string> quoteOf(const std::string& amountLine, unsigned systems) {
    std::vector<std::string> lines{"Overall Summary"};
    const auto sections = totalsSections(amountLine);
    lines.insert(lines.end(), sections.begin(), sections.end());
    for (unsigned s = 1; s <= systems; ++s) {
        lines.push_back("System " + std::to_string(s) + " Price Summary");
        lines.insert(lines.end(), sections.begin(), sections.end());
    }
    for (unsigned s = 1; s <= systems; ++s) {
        // The keys have to match the machines used in the priced files: the job looks for 0021 in
        // the system with 4711-K2B and for 0022 in the one with 4712-K2B.
        const auto lines2 = detail(s, s == 1 ? "0021" : "0022");
        lines.insert(lines.end(), lines2.begin(), lines2.end());
    }
    return lines;
}

// Joins the log access of the one base with run() and its result members of the other, so a test
// can check the written quote and the log of the same job.
class UpdateQuote : public LoggedTest, public UpdateJobRun {};

// Periods group, a comma marks decimals and the currency stands behind. The lines the job adds end
// in the same column as this one, which is why expected lines are padded to its size.
const std::string kEuroLine = "Purchase  Total                              1.234,56 EUR";

// The unit price is 100 * 2 + 50 = 250 and the group text makes two units of the system. The
// feature line therefore shows 250,00 while the overall summary shows 500,00. The result counts
// systems, not units, so it is 1.
TEST_F(UpdateQuote, OneSystemWithAGroupQuantity) {
    const int result =
        run(quoteOf(kEuroLine, 1),
            pricedFile({systemLine("Server", "4711", "K2B"), textLine("REP", "GROUP002003ABC0012"),
                        pricedProduct("4711-K2B", "", "100", "50")}));
    EXPECT_EQ(error, "");
    EXPECT_EQ(result, 1);
    // The whole file is compared, so lines that must stay as they were are checked too. With a
    // single system its own price summary gets no added lines; only the overall summary does,
    // unlike in the two-system test below.
    EXPECT_EQ(output, fileOf({
                          "Overall Summary",
                          "Service Section Totals",
                          "  ____________________________________",
                          "            Extended HWMA                      500,00 EUR",
                          kEuroLine,
                          "  ____________________________________",
                          "            Extended HWMA                      500,00 EUR",
                          padded("    Overall service order (Net Charges)", kEuroLine.size()),
                          "Net Charges",
                          kEuroLine,
                          "Overall System Order",
                          "  ____________________________________",
                          "            Extended HWMA                      500,00 EUR",
                          kEuroLine,
                          "System 1 Price Summary",
                          "Service Section Totals",
                          "  ____________________________________",
                          kEuroLine,
                          "  ____________________________________",
                          "Net Charges",
                          kEuroLine,
                          "Overall System Order",
                          "  ____________________________________",
                          kEuroLine,
                          "System 1 Hardware Configuration",
                          "0021     Maintenance line before the section       N/C",
                          "Initial Service",
                          "0021     Maintenance service                    250,00   OTC",
                          "0100     Installation                              N/C",
                      }));
}

// One system whose unit total is 1234.5 (hwma 600/year for two years, wsu
// 34.5), in the notations a quote may print its amounts in: the feature line
// and the overall "Extended HWMA" lines follow the quote's own layout.
TEST_F(UpdateQuote, WritesAmountsInTheQuotesOwnNotation) {
    // Each case gives the amount line that fills every totals section, and the two lines the job
    // must derive from it. The feature line takes over only the number format, while the summary
    // line also takes the currency, on the side where the quote has it.
    struct Case {
        const char* amountLine;
        const char* featureLine;
        const char* extendedLine;  // both overall "Extended HWMA" lines
    } cases[] = {
        {"Purchase                                     1.234,56 EUR",
         "0022     Maintenance service                  1.234,50   OTC",
         "            Extended HWMA                    1.234,50 EUR"},
        {"Purchase                                       $12,345.67",
         "0022     Maintenance service                  1,234.50   OTC",
         "            Extended HWMA                       $1,234.50"},
        {"Purchase                                   CHF 1'234.50",
         "0022     Maintenance service                  1'234.50   OTC",
         "            Extended HWMA                  CHF 1'234.50"},
        {"Purchase                                  EUR 1 234,56",
         "0022     Maintenance service                  1 234,50   OTC",
         "            Extended HWMA                 EUR 1 234,50"},
        // net amounts without digit groups get none
        {"Purchase                                      1234,56 EUR",
         "0022     Maintenance service                   1234,50   OTC",
         "            Extended HWMA                     1234,50 EUR"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> quote = quoteOf(c.amountLine, 1);
        // quoteOf gives system 1 the key 0021, but this priced file holds 4712-K2B, whose line is
        // 0022. Without the replacement the job would not find its feature line.
        quote[quote.size() - 2] = "0022     Maintenance service                       N/C";
        const int result = run(quote, pricedFile({systemLine("Server", "4712", "K2B"),
                                                  pricedProduct("4712-K2B", "", "600", "34.5")}));
        EXPECT_EQ(result, 1) << error;
        const std::string text = output;
        // The line breaks on both sides make this a match of the full line, so wrong padding or a
        // leftover N/C fails as well.
        EXPECT_NE(text.find(std::string("\n") + c.featureLine + "\n"), std::string::npos)
            << c.amountLine << "\n"
            << text;
        // First place of the added line: directly between a separator and the quote's own amount
        // line.
        EXPECT_NE(text.find(std::string("  ____________________________________\n") +
                            c.extendedLine + "\n" + c.amountLine),
                  std::string::npos)
            << c.amountLine << "\n"
            << text;
        // Second place: after the closing separator of the section, followed by the "Overall
        // service order" line that the job adds with it.
        EXPECT_NE(text.find(std::string("  ____________________________________\n") +
                            c.extendedLine + "\n    Overall service order"),
                  std::string::npos)
            << c.amountLine << "\n"
            << text;
    }
}

// System 1 costs 40 * 2 + 20 = 100. System 2 has "NA" and "NO" instead of numbers, so it is not
// counted in the result, its N/C stays and its summary gets no added line. As the quote shows two
// systems, system 1's own summary now receives the same lines as the overall one.
TEST_F(UpdateQuote, WritesOnlySystemsWithAPriceAndTheirOwnSummaries) {
    const int result =
        run(quoteOf(kEuroLine, 2),
            pricedFile(
                {systemLine("Server", "4711", "K2B"), pricedProduct("4711-K2B", "", "40", "20"),
                 systemLine("Storage", "4712", "K2B"), pricedProduct("4712-K2B", "", "NA", "NO")}));
    EXPECT_EQ(error, "");
    EXPECT_EQ(result, 1);
    const std::string extended = "            Extended HWMA                      100,00 EUR";
    const std::string overall = padded("    Overall service order (Net Charges)", extended.size());
    // The input has both summaries ahead of both detail parts; here the details of system 1 stand
    // before the summary of system 2.
    EXPECT_EQ(output, fileOf({
                          "Overall Summary",
                          "Service Section Totals",
                          "  ____________________________________",
                          extended,
                          kEuroLine,
                          "  ____________________________________",
                          extended,
                          overall,
                          "Net Charges",
                          kEuroLine,
                          "Overall System Order",
                          "  ____________________________________",
                          extended,
                          kEuroLine,
                          "System 1 Price Summary",
                          "Service Section Totals",
                          "  ____________________________________",
                          extended,
                          kEuroLine,
                          "  ____________________________________",
                          extended,
                          overall,
                          "Net Charges",
                          kEuroLine,
                          "Overall System Order",
                          "  ____________________________________",
                          extended,
                          kEuroLine,
                          // each system's lines stand together
                          "System 1 Hardware Configuration",
                          "0021     Maintenance line before the section       N/C",
                          "Initial Service",
                          "0021     Maintenance service                    100,00   OTC",
                          "0100     Installation                              N/C",
                          "System 2 Price Summary",
                          "Service Section Totals",
                          "  ____________________________________",
                          kEuroLine,
                          "  ____________________________________",
                          "Net Charges",
                          kEuroLine,
                          "Overall System Order",
                          "  ____________________________________",
                          kEuroLine,
                          "System 2 Hardware Configuration",
                          "0021     Maintenance line before the section       N/C",
                          "Initial Service",
                          "0022     Maintenance service                       N/C",
                          "0100     Installation                              N/C",
                      }));
}

// One feature with "NF" is enough to withhold the price of its whole system, although the product
// itself would come to 100 * 2 + 50 = 250. It also withholds the overall total, while system 2
// keeps its 40 * 2 + 20 = 100. Both systems count in the result, unlike one whose prices are "NA"
// and "NO".
TEST_F(UpdateQuote, APriceNotFoundShowsInsteadOfTheTotals) {
    const int result =
        run(quoteOf(kEuroLine, 2),
            pricedFile({systemLine("Server", "4711", "K2B"),
                        pricedProduct("4711-K2B", "", "100", "50", "feature=F1;1;NF^"),
                        systemLine("Storage", "4712", "K2B"),
                        pricedProduct("4712-K2B", "", "40", "20")}));
    EXPECT_EQ(error, "");
    EXPECT_EQ(result, 2);
    EXPECT_NE(output.find("\n0021     Maintenance service                 Not Found\n"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("\n0022     Maintenance service                    100,00   OTC\n"),
              std::string::npos)
        << output;
    const std::string noPrice = "            Extended HWMA                    No Price";
    const std::string hundred = "            Extended HWMA                      100,00 EUR";
    // the overall summary and system 1 show "No Price", system 2 its own total
    const std::size_t system2 = output.find("System 2 Price Summary");
    // Equal positions mean that the very first "Service Section Totals", the one of the overall
    // summary, is followed at once by the separator and the "No Price" line.
    EXPECT_EQ(
        output.find("Service Section Totals\n  ____________________________________\n" + noPrice),
        output.find("Service Section Totals"));
    // The last "No Price" must still lie ahead of system 2, so that the missing price of system 1
    // does not spill into its neighbour's summary.
    EXPECT_LT(output.rfind(noPrice), system2);
    EXPECT_GT(output.find(hundred), system2);
    const std::string logged = log();
    EXPECT_NE(logged.find("]: Setting Service Totals to 'No Price' since configuration contains "
                          "'Not Found' service price(s).\n"),
              std::string::npos);
    // The name in the log joins the product's type and model with the feature code: 4711-K2B and
    // F1 give 4711-K2B-F1.
    EXPECT_NE(logged.find("]: Pricing Exception : Encountered a HWMA price of 'Not Found' for "
                          "feature '4711-K2B-F1'!\n"),
              std::string::npos)
        << logged;
}

// The pricing exception lines come by answer ("NF", then "NA", then "NO"),
// each in file order, and call a name with more than one "-" a feature's.
TEST_F(UpdateQuote, PricingExceptionLinesComeByAnswerAndTellAFeatureByItsDashes) {
    // The result is dropped on purpose, because only the order and the wording of the log lines
    // matter here.
    static_cast<void>(run(
        quoteOf(kEuroLine, 2),
        pricedFile({systemLine("Server", "4711", "K2B"),
                    pricedProduct("4711K2B", "", "NO", "20", "feature=F1;2;NF^feature=F2;1;NA^"),
                    systemLine("Storage", "4712", "K2B"),
                    pricedProduct("47-12-K2B", "", "NA", "20", "feature=F3;1;NF^")})));
    const std::string logged = log();
    const std::string lead = "Pricing Exception : Encountered a HWMA price of ";
    std::string lines;
    // Collects the rest of each exception line in log order, line break included, so that a single
    // comparison covers number, order and wording of the lines.
    for (std::size_t at = logged.find(lead); at != std::string::npos;
         at = logged.find(lead, at + 1)) {
        const std::size_t begin = at + lead.size();
        lines += logged.substr(begin, logged.find('\n', begin) + 1 - begin);
    }
    // Only the dashes in the joined name decide the word: 4711K2B-F1 has one and is called a
    // product though it is a feature, while 47-12-K2B has two and is called a feature though it is
    // a product. Both "NF" lines come first even though the second belongs to the later system.
    EXPECT_EQ(lines,
              "'Not Found' for product '4711K2B-F1'!\n"
              "'Not Found' for feature '47-12-K2B-F3'!\n"
              "'Not Available' for product '4711K2B-F2'!\n"
              "'Not Available' for feature '47-12-K2B'!\n"
              "'Not Offered' for product '4711K2B'!\n");
}

TEST_F(UpdateQuote, NotFoundInTheQuoteItselfGivesNoPriceOverall) {
    std::vector<std::string> quote = quoteOf(kEuroLine, 1);
    // The text goes into the installation line, which the job does not price. It still turns the
    // overall total into "No Price", while the maintenance line gets its 40 * 2 + 20 = 100.
    quote.back() = "0100     Installation                        Not found";
    EXPECT_EQ(run(quote, pricedFile({systemLine("Server", "4711", "K2B"),
                                     pricedProduct("4711-K2B", "", "40", "20")})),
              1);
    // The "No Price" line is filled with blanks up to the width of the amount line, so the line
    // break follows only after the padding.
    EXPECT_NE(output.find("\n" +
                          padded("            Extended HWMA                    No Price",
                                 kEuroLine.size()) +
                          "\n"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("\n0021     Maintenance service                    100,00   OTC\n"),
              std::string::npos);
}

// A summary whose amounts all read either way ("," before three digits):
// the priced file's record would take "," as the decimal mark; a price on a
// detail line of the quote shows it groups, and wins.
TEST_F(UpdateQuote, APriceOnADetailLineDecidesWhatTheSummaryLeavesOpen) {
    // In "5,250" the comma may group thousands or mark three decimals, and no other amount in the
    // first version of this quote settles it.
    const std::string yenLine = "Purchase  Total                              JPY 5,250";
    // The price is 125 * 2 + 0 = 250, a number that looks clearly different under the two
    // readings: 250,000 with three decimals, 250 with none.
    const std::string priced = pricedFile(
        {systemLine("Server", "4711", "K2B"), pricedProduct("4711-K2B", "", "125", "0")});
    std::vector<std::string> quote = quoteOf(yenLine, 1);
    ASSERT_EQ(run(quote, priced), 1) << error;
    // The comma is taken as the decimal mark, as in the currency record, and the three digits
    // behind it in the quote set the number of decimals.
    EXPECT_NE(output.find("\n            Extended HWMA                  JPY 250,000\n"),
              std::string::npos)
        << output;

    for (std::string& line : quote) {
        if (line.find("line before the section") != std::string::npos) {
            // An amount with two commas cannot use them as decimal marks, so this one line settles
            // the reading for the whole quote. It replaces the decoy ahead of the section, which
            // the job reads but does not price.
            line = "0021     Freight before the section       JPY 1,234,567";
        }
    }
    ASSERT_EQ(run(quote, priced), 1) << error;
    // Now the amount is whole. It is filled with blanks to the width of "5,250", so the currency
    // stays in the column where the quote has it.
    EXPECT_NE(output.find("\n            Extended HWMA                    JPY   250\n"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("\n0021     Freight before the section       JPY 1,234,567\n"),
              std::string::npos)
        << output;
}

// The quote is the same euro layout with two decimals; only the country in the header differs.
// 6172.8 * 2 = 12345.6 is rounded to 12346 and written as 12.346, so the country outweighs the
// quote's decimals.
TEST_F(UpdateQuote, SwedishAmountsAreWholeAndGroupedByPeriods) {
    std::vector<std::string> quote = quoteOf(kEuroLine, 1);
    EXPECT_EQ(run(quote, pricedFile({systemLine("Server", "4711", "K2B"),
                                     pricedProduct("4711-K2B", "", "6172.8", "0")},
                                    "SE")),
              1)
        << error;
    EXPECT_NE(output.find("\n0021     Maintenance service                    12.346   OTC\n"),
              std::string::npos)
        << output;
}

// The second system would add 400 * 2 + 200 = 1000, but the quote has no part for it. The total
// stays at the first system's 100, while the result still counts both.
TEST_F(UpdateQuote, ASystemTheQuoteDoesNotShowIsCountedButNotSummed) {
    EXPECT_EQ(run(quoteOf(kEuroLine, 1), pricedFile({systemLine("Server", "4711", "K2B"),
                                                     pricedProduct("4711-K2B", "", "40", "20"),
                                                     systemLine("Storage", "4712", "K2B"),
                                                     pricedProduct("4712-K2B", "", "400", "200")})),
              2)
        << error;
    EXPECT_NE(output.find("\n            Extended HWMA                      100,00 EUR\n"),
              std::string::npos)
        << output;
}

TEST_F(UpdateQuote, ReplacesTheQuoteInPlaceAndLeavesNoTemporaryFile) {
    const std::string priced = pricedFile(
        {systemLine("Server", "4711", "K2B"), pricedProduct("4711-K2B", "", "40", "20")});
    const std::string quote = fileOf(quoteOf(kEuroLine, 1));
    writeFile("priced.rpt", priced);
    // Null, an empty name, the quote's own name and another spelling of its path all mean
    // replacing the quote itself.
    const char* outputs[] = {nullptr, "", "quote.txt", "./quote.txt"};
    for (const char* name : outputs) {
        // The quote is written anew for each name, because the previous pass has already replaced
        // its N/C with a price.
        writeFile("quote.txt", quote);
        Pemx_HWMA pricing;
        EXPECT_EQ(pricing.updateWithHWMA_Prices2("quote.txt", "priced.rpt", name), 1)
            << pricing.errorText();
        const std::string replaced = readTextFile("quote.txt");
        EXPECT_NE(replaced.find("100,00   OTC"), std::string::npos)
            << (name != nullptr ? name : "null");
        // The job must not leave its temporary file beside the quote once the replacement is done.
        EXPECT_FALSE(fileExists("quote.$$$"));
    }

    // With a different output name the quote must stay exactly as it was, and the prices go to the
    // new file only.
    writeFile("quote.txt", quote);
    Pemx_HWMA pricing;
    EXPECT_EQ(pricing.updateWithHWMA_Prices2("quote.txt", "priced.rpt", "new.txt"), 1);
    EXPECT_EQ(readFile("quote.txt"), quote);
    EXPECT_NE(readTextFile("new.txt").find("100,00   OTC"), std::string::npos);
}

TEST_F(UpdateQuote, FailsWithAClearTextAndWritesNothing) {
    const std::string priced = pricedFile(
        {systemLine("Server", "4711", "K2B"), pricedProduct("4711-K2B", "", "40", "20")});
    const std::vector<std::string> quote = quoteOf(kEuroLine, 1);
    // Gives the quote without the lines that contain the text, wherever they stand. A case thus
    // removes a heading or an amount from the overall summary and the system parts alike.
    const auto without = [&quote](const std::string& text) {
        std::vector<std::string> lines;
        for (const std::string& line : quote) {
            if (line.find(text) == std::string::npos) lines.push_back(line);
        }
        return lines;
    };
    // Each case spoils one thing in an otherwise good pair of files, so the expected text belongs
    // to that one step of the job. The texts are compared in full, including the blank at the end
    // of the first.
    struct Case {
        const char* what;
        std::vector<std::string> quote;
        std::string priced;
        std::string error;
    } cases[] = {
        {"no amount with a decimal separator", without("Purchase"), priced,
         "Unable to add prices to a file without any prices! "},
        {"a priced file without header", quote, fileOf({systemLine("S", "4711", "K2B")}),
         "File 'priced.rpt' does not have the expected header!"},
        {"no service products section", without("Initial Service"), priced,
         "Unable to locate service products section"},
        {"no line of the maintenance feature", without("Maintenance service"), priced,
         "TXT File - HWMA Feature '0021' not found"},
        {"the feature line without N/C",
         [&] {
             auto lines = quote;
             // Takes the N/C off the maintenance line of the section. The feature is still found,
             // but there is no field left for the price, which gives a different error from a
             // missing line.
             lines[lines.size() - 2] = "0021     Maintenance service";
             return lines;
         }(),
         priced, "TXT File - HWMA Feature '0021' not followed by 'N/C'"},
        {"no totals section", without("Service Section Totals"), priced,
         "Section 'Service Section Totals' not found"},
        {"a totals section without separator", without("____"), priced,
         "Section 'Service Section Totals' not followed by terminating line"},
        {"every price zero or not offered", quote,
         pricedFile({systemLine("S", "4711", "K2B"), pricedProduct("4711-K2B", "", "NO", "0")}),
         "The HWMA total was calculated to be zero due to all maintenance prices of relevant "
         "items being either zero, 'Not Available' or 'Not Offered'."},
        {"nothing placed: no detail sections", without("Hardware Configuration"), priced,
         "No HWMA price could be placed into the text quote"},
    };
    for (const Case& c : cases) {
        // Removed before each run, so that finding the file afterwards can only mean that the
        // failing job wrote it.
        std::remove("out.txt");
        EXPECT_EQ(run(c.quote, c.priced), -1) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_FALSE(fileExists("out.txt")) << c.what;
    }

    // run() always passes the same existing files, so null and missing names need direct calls.
    // The names that do exist here, quote.txt and priced.rpt, are left over from the last run of
    // the loop above.
    struct Names {
        const char* quote;
        const char* priced;
        const char* error;
    } names[] = {
        {nullptr, "priced.rpt", "Bad Parms"},
        {"quote.txt", nullptr, "Bad Parms"},
        {"missing.txt", "priced.rpt", "Unable to open file missing.txt"},
        {"quote.txt", "missing.rpt", "Unable to open file missing.rpt"},
    };
    for (const Names& n : names) {
        Pemx_HWMA pricing;
        EXPECT_EQ(pricing.updateWithHWMA_Prices2(n.quote, n.priced, "out.txt"), -1);
        EXPECT_EQ(pricing.errorText(), n.error);
        EXPECT_FALSE(fileExists("out.txt"));
    }
}

TEST_F(UpdateQuote, LogsTheClassDumpAndItsReturnLine) {
    // The dump figures follow from this input: hwma is 40 * 2 for the product plus 2 * 5 * 2 for
    // the two F1, together 100, and wsu is 20 for one year. Without a group text the system
    // quantity is 1.
    EXPECT_EQ(run(quoteOf(kEuroLine, 1),
                  pricedFile({systemLine("Server", "4711", "K2B"),
                              pricedProduct("4711-K2B", "", "40", "20", "feature=F1;2;5^")})),
              1);
    const std::string logged = log();
    EXPECT_NE(logged.find("]: Pemx_HWMA::updateWithHWMAPrices2('quote.txt','priced.rpt','out.txt') "
                          "entry.\n"),
              std::string::npos);
    EXPECT_NE(logged.find("]: \n===========Class Dump =============\n"
                          "Pemx_HWMA: records read '5' error buffer '' the hwma configuration : \n"
                          " Config:  '' currency 'EUR' thousand '.' decimal ',' hwma total "
                          "'100.00' wsu total '20.00' the systems : \n"
                          "  System:  '4711K2B' qty '1' hwma total '100.00' wsu total '20.00' "
                          "the products : \n"),
              std::string::npos)
        << logged;
    // The feature is dumped with its quantity and its price per year as read, not with the 20 it
    // adds to the total.
    EXPECT_NE(logged.find("    Feature:  'F1' description '' qty: 2 hwma: 5\n"
                          "===========End Dump================\n"),
              std::string::npos)
        << logged;
    // The elapsed time differs from run to run, so the match ends before it.
    EXPECT_NE(logged.find("]: Pemx_HWMA::updateWithHWMA_Prices2() return '1'. Elapsed time: "),
              std::string::npos);
}

// The job keeps only each system's sums of the priced file, the log on or
// off; with it on, the class dump and the pricing exception lines read the
// products again. The quote, the result and the error text are the same
// either way, and a log that is off gets no line.
TEST_F(UpdateQuote, TheLogDoesNotChangeWhatTheJobWrites) {
    const std::string server = systemLine("Server", "4711", "K2B");
    const std::string storage = systemLine("Storage", "4712", "K2B");
    // The expectations are not fixed figures: the run with the log on is the measure for the one
    // with it off. The cases cover a missing price, repeated features and products within a
    // system, and a job that fails.
    const std::vector<std::string> cases[] = {
        // a not-found feature in system 1, a group quantity and features in system 2
        {server, pricedProduct("4711-K2B", "", "100.10", "50", "feature=F1;1;NF^"), storage,
         textLine("REP", "GROUP002003ABC0003"),
         pricedProduct("4712-K2B", "", "0.1", "0.2", "feature=F1;3;0.7^feature=F2;1;10M^"),
         pricedProduct("4712-K2B", "", "0.3", "NA", "feature=F1;1;1.1^feature=F1;2;9^")},
        // the maintenance feature named by a later product; prices in three units
        {server, pricedProduct("TM9-000", "", "12Y", "1A"),
         pricedProduct("TM9-001", "5309-M14-0021", "33.33", "7", "feature=F9;2;1.5M^"), storage,
         pricedProduct("4712-K2B", "", "NO", "NA")},
        // every price zero or missing: the zero-total error
        {server, pricedProduct("4711-K2B", "", "NA", "NO", "feature=F1;4;NA^")},
    };
    for (const auto& systems : cases) {
        const std::string priced = pricedFile(systems);
        std::remove("out.txt");
        setLoggingSwitch("ON");
        const int loggedResult = run(quoteOf(kEuroLine, 2), priced);
        // Copied because the second run overwrites both members.
        const std::string loggedError = error;
        const std::string loggedOutput = output;
        // run() reads out.txt back whatever the job returned, so a file left by the first run
        // could pass for output of the second.
        std::remove("out.txt");
        setLoggingSwitch("OFF");
        // Taken after switching off and before the second run, so any line that run adds to the
        // log shows as a difference.
        const std::string logBefore = log();
        EXPECT_EQ(run(quoteOf(kEuroLine, 2), priced), loggedResult) << priced;
        EXPECT_EQ(error, loggedError) << priced;
        EXPECT_EQ(output, loggedOutput) << priced;
        EXPECT_EQ(log(), logBefore);
    }
    // Shows that the runs with the log on did write the exception lines, so the comparisons above
    // are not between two silent runs.
    EXPECT_NE(log().find("Pricing Exception : Encountered a HWMA price of 'Not Found' for feature "
                         "'4711-K2B-F1'!"),
              std::string::npos);
}

// The reading of the priced file takes one further record after a header
// that fails, and stops there; the class dump counts what was read.
TEST_F(UpdateQuote, TheClassDumpCountsTheRecordReadAfterABadHeader) {
    // A system record in the place where the header belongs makes the header check fail.
    const std::string bad = systemLine("Server", "4711", "K2B");
    struct Case {
        // Of three records, the bad first one and the one after it are read and the third is not,
        // which gives 2. A file with a single record has nothing further to read, so the count
        // stays at 1.
        std::vector<std::string> priced;
        const char* count;
    } cases[] = {
        {{bad, classificationLine(), bad}, "'2'"},
        {{bad}, "'1'"},
    };
    for (const Case& c : cases) {
        // Starts each case with no log, so that a dump from the case before cannot satisfy the
        // search.
        std::remove(kLogFileName);
        EXPECT_EQ(run(quoteOf(kEuroLine, 1), fileOf(c.priced)), -1);
        EXPECT_NE(log().find(std::string("Pemx_HWMA: records read ") + c.count +
                             " error buffer 'File 'priced.rpt' does not have the expected "
                             "header!' the hwma configuration : \n"),
                  std::string::npos)
            << log();
    }
}

}  // namespace
}  // namespace rovezizi
