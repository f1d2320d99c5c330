/*
 * Runs updateWithHWMA_Prices, which prices a configuration into a copy beside it and then writes
 * the resulting amounts into a quote. The fixture supplies the quote and the answers of the
 * pricing library; each test writes its configuration, runs the job and checks the quote, the
 * priced copy and the log. Pricing comes first, so a failure over the quote can still leave a
 * priced copy behind.
 */
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "ScriptedPricing.h"
#include "TestSupport.h"
#include "api/Pemx_HWMA.h"

namespace rovezizi {
namespace {

using namespace test;

const std::string kAmountLine = "Purchase  Total                              1.234,56 EUR";

// The maintenance line starts as N/C and is the one whose amount the tests look up after the
// update.
std::string quote() {
    return fileOf({"Service Section Totals", "  ____________________________________", kAmountLine,
                   "  ____________________________________", "Net Charges", kAmountLine,
                   "Overall System Order", "  ____________________________________", kAmountLine,
                   "System 1 Hardware Configuration", "Initial Service",
                   "0021     Maintenance service                       N/C"});
}

// Without the mark in the type 95 record pricing is never switched on, which makes the job end
// with no prices found. The machine has no features, so the priced text ends with the WSU price.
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
        // These prices give 2 * 40 + 20 = 100, the 100,00 expected on the maintenance line.
        script.setDefaultProduct({1, "40", "20"});
        writeFile("quote.txt", quote());
    }
    ScriptedPricing script;
};

TEST_F(PriceAndUpdate, PricesTheConfigurationBesideItAndUpdatesTheQuote) {
    writeFile("order.rpt", order());
    Pemx_HWMA pricing;
    EXPECT_EQ(pricing.updateWithHWMA_Prices("quote.txt", "order.rpt", nullptr), 1)
        << pricing.errorText();
    // The configuration itself is not changed. The priced copy takes the full name with "$$$"
    // appended, while the quote's temporary file has "$$$" in place of its extension and is gone
    // after success.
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
    // The log spells the method differently on entry and on return, and a null output is logged as
    // ''. The searched texts must follow both spellings.
    const std::size_t inner =
        logged.find("]: Pemx_HWMA::addHWMA_Prices('order.rpt','order.rpt$$$')");
    const std::size_t last = logged.find("]: Pemx_HWMA::updateWithHWMA_Prices() return '1'.");
    // find gives npos, the largest value, for a missing text. The two comparisons therefore fail
    // when entry or inner is missing, but not when last is, so last needs its own check.
    EXPECT_LT(entry, inner);
    EXPECT_LT(inner, last);
    EXPECT_NE(last, std::string::npos);
}

// The line of `text` that holds `part`; empty when there is none.
std::string lineWith(const std::string& text, const std::string& part) {
    const std::size_t at = text.find(part);
    if (at == std::string::npos) return std::string();
    // On the first line rfind gives npos, and adding 1 wraps it to 0, the start of the text.
    const std::size_t begin = text.rfind('\n', at) + 1;
    return text.substr(begin, text.find('\n', at) - begin);
}

// Each price the pricing library gives is stored so that it comes back as
// given: in plain notation whatever the country's notation and unit letter,
// a price holding quotes, delimiters, "=" or "|" in quotes, so that the WSU
// price after it still counts. The quote's amount is 2 years of HWMA and 1
// of WSU; a negative total is written as an amount, with "OTC" and its
// currency.
TEST_F(PriceAndUpdate, PricesComeThroughWhole) {
    // A price counts as far as it reads as a number: "7|5" is 7, giving 2 * 7 + 50 = 64, while
    // "x=y" counts as 0. The letter M or m makes it monthly, so 2.50M is 2.50 * 24 = 60 for two
    // years, and with 1234567 of WSU the amount is 1.234.627,00. Y and A leave the price yearly.
    struct Case {
        const char* hwma;
        const char* wsu;
        const char* stored;  // the product text's HWMA and WSU fields
        const char* amount;
    } cases[] = {
        {"1450^x=1", "320", "\"1450^x=1\";320", "3.220,00"},
        {"-50", "0", "-50;0", "-100,00"},
        // the country's notations, with and without unit letters
        {"1.450,00Y", "320,00", "1450.00Y;320.00", "3.220,00"},
        {"1'450,00", "320", "1450.00;320", "3.220,00"},
        {"1 450,00", "320", "1450.00;320", "3.220,00"},
        {"1\xC2\xA0"
         "450,00A",
         "320", "1450.00A;320", "3.220,00"},
        {"1'234,50A", "0", "1234.50A;0", "2.469,00"},
        {"2,50M", "1.234.567", "2.50M;1234567", "1.234.627,00"},
        {"12.345,6m", "0", "12345.6m;0", "296.294,40"},
        // one mark before three digits tells nothing: read as today
        {"1.450Y", "0", "1.450Y;0", "2,90"},
        {"1,450", "0", "1.450;0", "2,90"},
        // prices that need quotes
        {"1\"2;3", "50", "\"1\"\"2;3\";50", "52,00"},
        {"\"100\";x", "50", "\"\"\"100\"\";x\";50", "50,00"},
        {"x=y", "50", "\"x=y\";50", "50,00"},
        {"7|5", "50", "\"7|5\";50", "64,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hwma);
        script.setDefaultProduct({1, c.hwma, c.wsu});
        writeFile("quote.txt", quote());
        writeFile("order.rpt", order());
        Pemx_HWMA pricing;
        EXPECT_EQ(pricing.updateWithHWMA_Prices("quote.txt", "order.rpt", "out.txt"), 1)
            << pricing.errorText();
        const std::string written = readTextFile("out.txt");
        // The space in front of the amount keeps 52,00 from being found inside a longer number
        // such as 152,00.
        EXPECT_NE(lineWith(written, "0021     Maintenance service")
                      .find(std::string(" ") + c.amount + "   OTC"),
                  std::string::npos)
            << written;
        EXPECT_NE(lineWith(written, "Extended HWMA").find(std::string(" ") + c.amount + " EUR"),
                  std::string::npos)
            << written;
        const std::string priced = readTextFile("order.rpt$$$");
        // The line end after the stored fields shows that nothing follows the WSU price.
        EXPECT_NE(priced.find(std::string(";WS1;") + c.stored + "\n"), std::string::npos) << priced;
    }
}

TEST_F(PriceAndUpdate, FailsWithTheTextOfTheStepThatFailed) {
    writeFile("order.rpt", order());
    writeFile("unmarked.rpt", order(false));
    // With a null quote the priced copy exists all the same, because the configuration is priced
    // before the quote is looked at. The unmarked configuration also leaves a copy, though no
    // price was found for it.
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
        // Removed each time so that a copy found afterwards comes from this case.
        std::remove("order.rpt$$$");
        Pemx_HWMA pricing;
        EXPECT_EQ(pricing.updateWithHWMA_Prices(c.quote, c.config, "out.txt"), -1) << c.error;
        EXPECT_EQ(pricing.errorText(), c.error);
        if (*c.pricedLeft != '\0') {
            EXPECT_TRUE(fileExists(c.pricedLeft)) << c.error;
        }
        // Whichever step fails, no output appears and the quote keeps its content.
        EXPECT_FALSE(fileExists("out.txt"));
        EXPECT_EQ(readFile("quote.txt"), quote());
    }
    EXPECT_NE(log().find("]: Pemx_HWMA::updateWithHWMA_Prices() unsuccessful due to errors : 'Bad "
                         "Parms'. Elapsed time: "),
              std::string::npos);
}

}  // namespace
}  // namespace rovezizi
