/*
 * Tests the call that prices a configuration and then writes the totals into a text quote. Each
 * test puts quote.txt and a configuration into its folder, runs the call with scripted prices and
 * checks the quote, the priced copy, the error text or the log. The configuration itself is left
 * as it is; its priced copy has the same name with $$$ after it.
 */
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "ScriptedPricing.h"
#include "TestSupport.h"
#include "api/Pemx_HWMA.h"
#include "model/ListField.h"

namespace rovezizi {
namespace {

using namespace test;

const std::string kAmountLine = "Purchase  Total                              1.234,56 EUR";

std::string quote() {
    return fileOf({"Service Section Totals", "  ____________________________________", kAmountLine,
                   "  ____________________________________", "Net Charges", kAmountLine,
                   "Overall System Order", "  ____________________________________", kAmountLine,
                   "System 1 Hardware Configuration", "Initial Service",
                   "0021     Maintenance service                       N/C"});
}

// Unmarked, the type 95 line does not switch pricing on, so the product text stays without prices.
std::string order(bool marked = true) {
    return fileOf({headerLine("DE"), classificationLine(), systemLine("Server", "4711", "K2B"),
                   productLine("4711", "K2B", {}), type95Line(marked ? '1' : ' '),
                   textLine("EMA", "product=4711-K2B;;;;;;3;HW3;WS1;;^")});
}

class PriceAndUpdate : public LoggedTest {
protected:
    void SetUp() override {
        LoggedTest::SetUp();
        script.setCurrency({1, "EUR", ".", ","});
        // A product's total is the first price for two years plus the second once: 2 x 40 + 20
        // gives the 100,00 expected in the quote.
        script.setDefaultProduct({1, "40", "20"});
        writeFile("quote.txt", quote());
    }
    ScriptedPricing script;
};

TEST_F(PriceAndUpdate, PricesTheConfigurationBesideItAndUpdatesTheQuote) {
    writeFile("order.rpt", order());
    Pemx_HWMA pricing;
    // With a null output the quote itself is rewritten.
    EXPECT_EQ(pricing.updateWithHWMA_Prices("quote.txt", "order.rpt", nullptr), 1)
        << pricing.errorText();
    EXPECT_EQ(readFile("order.rpt"), order());
    EXPECT_NE(readTextFile("order.rpt$$$").find("currency=EUR"), std::string::npos);
    EXPECT_NE(readTextFile("quote.txt")
                  .find("0021     Maintenance service                    "
                        "100,00   OTC"),
              std::string::npos);
    EXPECT_FALSE(fileExists("quote.$$$"));
    const std::string logged = log();
    const std::size_t entry =
        logged.find("]: Pemx_HWMA::updateWithHWMAPrices('quote.txt','order.rpt','') entry.\n");
    const std::size_t inner =
        logged.find("]: Pemx_HWMA::addHWMA_Prices('order.rpt','order.rpt$$$')");
    const std::size_t last = logged.find("]: Pemx_HWMA::updateWithHWMA_Prices() return '1'.");
    // A text that is not found gives npos, the largest value. The two comparisons therefore catch
    // a missing entry or inner text but let a missing last one pass, which needs the check of its
    // own.
    EXPECT_LT(entry, inner);
    EXPECT_LT(inner, last);
    EXPECT_NE(last, std::string::npos);
}

// A price holding "^" (the item delimiter) is carried in quotes, so that the
// WSU price after it still counts; a negative total is written as an amount,
// with "OTC" and its currency.
TEST_F(PriceAndUpdate, OddPricesComeThroughWhole) {
    struct Case {
        const char* hwma;
        const char* wsu;
        const char* featureLine;
        const char* extendedLine;
    } cases[] = {
        {"1450^x=1", "320", "0021     Maintenance service                  3.220,00   OTC",
         "            Extended HWMA                    3.220,00 EUR"},
        {"-50", "0", "0021     Maintenance service                   -100,00   OTC",
         "            Extended HWMA                     -100,00 EUR"},
    };
    // The totals are 2 x 1450 + 320 = 3220 and 2 x -50 + 0 = -100; of the first price just the
    // number before the "^" counts.
    for (const Case& c : cases) {
        script.setDefaultProduct({1, c.hwma, c.wsu});
        writeFile("quote.txt", quote());
        writeFile("order.rpt", order());
        Pemx_HWMA pricing;
        EXPECT_EQ(pricing.updateWithHWMA_Prices("quote.txt", "order.rpt", "out.txt"), 1)
            << pricing.errorText();
        const std::string written = readTextFile("out.txt");
        EXPECT_NE(written.find(std::string("\n") + c.featureLine + "\n"), std::string::npos)
            << written;
        EXPECT_NE(written.find(std::string("\n") + c.extendedLine + "\n"), std::string::npos)
            << written;
        const std::string priced = readTextFile("order.rpt$$$");
        EXPECT_NE(priced.find(std::string(";") + listField(c.hwma) + ";" + c.wsu),
                  std::string::npos)
            << priced;
    }
}

// Pricing runs before the quote's name is looked at: a null quote still leaves order.rpt$$$
// behind, while a configuration that is null, empty or missing stops the call earlier. A
// configuration without prices fails only after its copy has been written.
TEST_F(PriceAndUpdate, FailsWithTheTextOfTheStepThatFailed) {
    writeFile("order.rpt", order());
    writeFile("unmarked.rpt", order(false));
    struct Case {
        const char* quote;
        const char* config;
        const char* error;
        const char* pricedLeft;  // the priced copy left on disk, or ""
    } cases[] = {
        {nullptr, "order.rpt", "Bad Parms", "order.rpt$$$"},
        {"quote.txt", nullptr, "Bad Parms", ""},
        {"quote.txt", "", "Bad Parms", ""},
        {"quote.txt", "missing.rpt", "Unable to open file missing.rpt", ""},
        {"quote.txt", "unmarked.rpt", "No hwma prices were found for this configuration",
         "unmarked.rpt$$$"},
    };
    for (const Case& c : cases) {
        // Otherwise a copy left by an earlier case could satisfy the check below.
        std::remove("order.rpt$$$");
        Pemx_HWMA pricing;
        EXPECT_EQ(pricing.updateWithHWMA_Prices(c.quote, c.config, "out.txt"), -1) << c.error;
        EXPECT_EQ(pricing.errorText(), c.error);
        // Rows with an empty pricedLeft make no statement about a copy.
        if (*c.pricedLeft != '\0') {
            EXPECT_TRUE(fileExists(c.pricedLeft)) << c.error;
        }
        EXPECT_FALSE(fileExists("out.txt"));
        EXPECT_EQ(readFile("quote.txt"), quote());
    }
    EXPECT_NE(log().find("]: Pemx_HWMA::updateWithHWMA_Prices() unsuccessful due to errors : 'Bad "
                         "Parms'. Elapsed time: "),
              std::string::npos);
}

}  // namespace
}  // namespace rovezizi
