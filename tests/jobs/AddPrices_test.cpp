/*
 * Runs addHWMA_Prices on small configuration files while a scripted pricing library supplies the
 * answers. A test sets the answers, runs the job, then compares the result, the file written and,
 * in some tests, the recorded calls or the log. The result is the number of products priced, or -1
 * with the reason in errorText. A currency record is written right after the classification
 * record, so line indices in the expected output are one higher than in the input from that point
 * on.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "ScriptedPricing.h"
#include "TestSupport.h"
#include "api/Pemx_HWMA.h"

namespace rovezizi {
namespace {

using namespace test;

// The text before pricing. The job fills the third, fifth and sixth fields as well as the two
// empty ones at the end, which take the HWMA and the WSU price; the 3, HW3 and WS1 stay as given.
const std::string kProductText = "product=4711-K2B;CF;;;;;3;HW3;WS1;;^";

// A machine with two features, marked for pricing, and one product text.
std::vector<std::string> pricedMachine(const std::string& productText = kProductText) {
    // The order of the records matters: the product record supplies the features and the type 95
    // record with '1' switches pricing on, so both must stand before the text to be priced.
    return {systemLine("Server", "4711", "K2B"), productLine("4711", "K2B", {{"F1", 2}, {"F2", 1}}),
            type95Line('1'), textLine("EMA", productText)};
}

// With the currency record written as the third line, element i of the body comes out as line i +
// 3. The product text of pricedMachine is element 3, which is why the tests look for it at index
// 6.
std::vector<std::string> orderWith(const std::vector<std::string>& body) {
    std::vector<std::string> lines{headerLine("DE", "PB4410", "DE"), classificationLine()};
    lines.insert(lines.end(), body.begin(), body.end());
    return lines;
}

// The currency answer set here, a point for thousands and a comma for decimals, holds for every
// test that doesn't replace it. Product and feature answers are left to the tests. Both helpers
// work on priced.rpt, so pricedLines shows the latest run that wrote there.
class AddPrices : public LoggedTest {
protected:
    void SetUp() override {
        LoggedTest::SetUp();
        script.setCurrency({1, "EUR", ".", ","});
    }
    // Runs the job on order.rpt (written from `lines`) into `output`;
    // priced.rpt is new each time (a failed job leaves an existing output as
    // it was).
    int run(const std::vector<std::string>& lines, const char* output = "priced.rpt") {
        writeFile("order.rpt", fileOf(lines));
        std::remove("priced.rpt");
        Pemx_HWMA pricing;
        const int result = pricing.addHWMA_Prices("order.rpt", output);
        // The text is copied out because the job object is gone once this method returns.
        error = pricing.errorText();
        return result;
    }
    // Splits the output at its line ends. A line end at the very end of the file adds no empty
    // line, and an empty file gives no lines at all, so the size of the result can be compared
    // with a count of records.
    static std::vector<std::string> pricedLines() {
        std::vector<std::string> lines;
        std::string text = readTextFile("priced.rpt");
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find('\n', start);
            // For a last line without a line end, end is npos, and substr then takes whatever is
            // left.
            lines.push_back(text.substr(start, end - start));
            start = end == std::string::npos ? text.size() : end + 1;
        }
        return lines;
    }
    // GoogleTest builds a new fixture for each test, so answers and recorded calls do not carry
    // over from one test to the next.
    ScriptedPricing script;
    std::string error;
};

TEST_F(AddPrices, PricesTheProductsOfAMarkedMachine) {
    script.pushProduct({1, "120.00Y", "1.234,50"});
    script.pushFeature({1, "10,50!NF!"});
    const auto body = pricedMachine();
    // a product text before the marking record is copied as it is
    std::vector<std::string> lines = orderWith(
        {body[0], body[1], textLine("EMA", kProductText), body[2], body[3], type99Line()});
    EXPECT_EQ(run(lines), 1) << error;
    EXPECT_EQ(error, "");
    std::vector<std::string> expected = lines;
    expected.insert(expected.begin() + 2, textLine("EMA", "currency=EUR^thousend=.^decimal=,^"));
    // Prices are stored in plain notation: "1.234,50" becomes 1234.50 and "10,50" becomes 10.50.
    // The feature answer "10,50!NF!" is split at each "!" and matched to F1 and F2, whose
    // quantities 2 and 1 come from the machine's product record; NF is not a number and is kept as
    // it is.
    expected[7] = textLine("EMA",
                           "product=4711-K2B;CF;5309-M14-0021;;L;1;3;HW3;WS1;120.00Y;1234.50"
                           "^feature=F1;2;10.50^feature=F2;1;NF^");
    EXPECT_EQ(pricedLines(), expected);

    const auto calls = script.calls();
    // One currency call serves the file, and a single feature call covers both features, so one
    // priced product makes three calls in all.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].function, PricingFunction::currency);
    EXPECT_EQ(calls[0].country, "DE");
    EXPECT_EQ(calls[0].language, "DE");
    const RecordedCall& product = calls[1];
    EXPECT_EQ(product.function, PricingFunction::product);
    // Joining the arguments checks them all at once and shows their order when the test fails. The
    // empty place between the two bars is the third argument, which is passed as an empty string.
    EXPECT_EQ(product.country + "|" + product.pb + "|" + product.third + "|" + product.type + "|" +
                  product.model + "|" + product.hwmaLevel + "|" + product.wsuLevel,
              "DE|PB4410||4711|K2B|HW3|WS1");
    // These are the sizes the library is told it may fill. They have to agree with the lengths
    // expected in TerminatesAnswersThatFillTheirBuffers, which are one less for the two prices.
    EXPECT_EQ(product.hwmaSize, 5120);
    EXPECT_EQ(product.wsuSize, 100);
    EXPECT_EQ(product.errorSize, 512);
    const RecordedCall& feature = calls[2];
    EXPECT_EQ(feature.function, PricingFunction::feature);
    EXPECT_EQ(feature.country + "|" + feature.pb + "|" + feature.third + "|" + feature.type + "|" +
                  feature.model + "|" + feature.featureList + "|" + feature.level,
              "DE|PB4410||4711|K2B|F1!F2!|HW3");
    EXPECT_EQ(feature.priceSize, 5120);
    EXPECT_EQ(feature.errorSize, 512);
    EXPECT_FALSE(product.nullPointer || feature.nullPointer);
}

// It is the status of a call that counts, not its text: a product status of 1 with empty prices
// gives 1, and so does a feature status of 1 with no prices. Only when both are 0 is the product
// not counted, though its text is still filled in and written.
TEST_F(AddPrices, CountsAProductWhenEitherCallAnswered) {
    struct Case {
        int productResult;
        int featureResult;
        const char* featurePrices;
        int expected;
        const char* written;
    } cases[] = {
        {0, 0, "", 0, "product=4711-K2B;CF;5309-M14-0021;;L;1;3;HW3;WS1;;"},
        {0, 1, "", 1, "product=4711-K2B;CF;5309-M14-0021;;L;1;3;HW3;WS1;;"},
        // tokens match the machine's entries by position
        {0, 1, "!12.50!", 1,
         "product=4711-K2B;CF;5309-M14-0021;;L;1;3;HW3;WS1;;^feature=F2;1;12.50^"},
        {1, 0, "", 1, "product=4711-K2B;CF;5309-M14-0021;;L;1;3;HW3;WS1;;"},
    };
    for (const Case& c : cases) {
        script.reset();
        // A product call that returns 0 comes with the price "ignored", which must not show up in
        // the text written. In the third case "!12.50!" holds an empty token for F1 and 12.50 for
        // F2, so only F2 gets an entry.
        script.pushProduct({c.productResult, c.productResult != 0 ? "" : "ignored", ""});
        script.pushFeature({c.featureResult, c.featurePrices});
        EXPECT_EQ(run(orderWith(pricedMachine())), c.expected) << c.written;
        EXPECT_EQ(pricedLines()[6], textLine("EMA", c.written));
    }
}

// F1 is listed with 2 and the machine has 2 more, which gives 4. Its listed price 9.00 stays
// although the library answers 7.00, while F2, not listed before, is added with the machine's
// quantity 1 and the answered price 3.00.
TEST_F(AddPrices, AFeatureTheProductListsAddsTheMachinesQuantity) {
    script.pushProduct({1, "100", "50"});
    script.pushFeature({1, "7.00!3.00!"});
    EXPECT_EQ(run(orderWith(pricedMachine("product=4711-K2B;;;;;;3;HW3;WS1;;^feature=F1;2;9.00^"))),
              1);
    EXPECT_EQ(pricedLines()[6], textLine("EMA",
                                         "product=4711-K2B;;5309-M14-0021;;L;1;3;HW3;WS1;100;50"
                                         "^feature=F1;4;9.00^feature=F2;1;3.00^"));
}

TEST_F(AddPrices, SwitchesPricingOnAtTheMarkAndOffAtTheNextSystem) {
    // A standing answer is used because two products are priced here.
    script.setDefaultProduct({1, "100", "50"});
    const std::string product = textLine("EMA", kProductText);
    const std::vector<std::string> lines = orderWith({
        systemLine("A", "4711", "K2B"),
        productLine("4711", "K2B", {}),
        type95Line('1'),
        type95Line('0'),                         // leaves pricing on
        productLine("4712", "K2B", {{"X", 1}}),  // not kept while pricing is on
        product,
        systemLine("B", "4713", "K2B"),  // pricing off, the kept machine stays
        product,
        type95Line('1'),
        product,
    });
    EXPECT_EQ(run(lines), 2) << error;
    const auto written = pricedLines();
    EXPECT_NE(written[8], product);
    EXPECT_EQ(written[10], product);
    EXPECT_NE(written[12], product);
    // After system B no new product record is read, so calls still name 4711, not 4713, and the
    // feature list stays empty because the 4712 record with feature X was not taken over.
    for (const RecordedCall& call : script.calls(PricingFunction::feature)) {
        EXPECT_EQ(call.type + call.model + "|" + call.featureList, "4711K2B|");
    }
}

// Without a classification record there is no place for a currency record, so not even the
// currency is asked for and the result is 0. Empty lines and lines of unknown form pass through as
// they are.
TEST_F(AddPrices, CopiesAFileWithoutProductsAndWithoutClassificationUnchanged) {
    const std::vector<std::string> lines{headerLine("DE"), systemLine("A", "4711", "K2B"), "", "x",
                                         type99Line()};
    writeFile("order.rpt", fileOf(lines).substr(0, fileOf(lines).size() - 1));  // no last line end
    Pemx_HWMA pricing;
    EXPECT_EQ(pricing.addHWMA_Prices("order.rpt", "priced.rpt"), 0);
    // The output does gain the line end that the input lacks after its last record.
    EXPECT_EQ(readTextFile("priced.rpt"), fileOf(lines));
    EXPECT_TRUE(script.calls().empty());
}

// Pricing a priced file again: one currency record, the listed quantities
// kept, every price asked afresh.
TEST_F(AddPrices, RepricingItsOwnOutputChangesOnlyThePrices) {
    script.pushProduct({1, "100", "50"});
    script.pushFeature({1, "7.00!3.00!"});
    EXPECT_EQ(run(orderWith(pricedMachine())), 1);
    script.setCurrency({1, "CHF", "'", "."});
    script.pushProduct({1, "110", "55"});
    script.pushFeature({1, "7.70!3.30!"});
    Pemx_HWMA again;
    EXPECT_EQ(again.addHWMA_Prices("priced.rpt", "twice.rpt"), 1) << again.errorText();
    std::vector<std::string> expected = pricedLines();
    expected[2] = textLine("EMA", "currency=CHF^thousend='^decimal=.^");
    expected[6] = textLine("EMA",
                           "product=4711-K2B;CF;5309-M14-0021;;L;1;3;HW3;WS1;110;55"
                           "^feature=F1;2;7.70^feature=F2;1;3.30^");
    const std::string twice = readTextFile("twice.rpt");
    EXPECT_EQ(twice, fileOf(expected));

    // A file priced before this rule, with two currency records, gets one.
    std::vector<std::string> doubled = pricedLines();
    // Inserting an element of the vector into the vector itself is allowed here: std::vector must
    // handle an argument that refers to one of its own elements.
    doubled.insert(doubled.begin() + 2, doubled[2]);
    writeFile("doubled.rpt", fileOf(doubled));
    script.pushProduct({1, "110", "55"});
    script.pushFeature({1, "7.70!3.30!"});
    Pemx_HWMA third;
    EXPECT_EQ(third.addHWMA_Prices("doubled.rpt", "thrice.rpt"), 1) << third.errorText();
    // The currency answer is still CHF and the prices are the same as for the second run, so the
    // output has to match it byte for byte.
    EXPECT_EQ(readTextFile("thrice.rpt"), twice);
}

// Without a currency record after the classification record the file is the
// configurator's: a feature its product text lists adds the machine's
// quantity, also when the text came from an earlier pricing.
TEST_F(AddPrices, AFileWithoutCurrencyRecordAddsTheMachinesQuantities) {
    script.setDefaultProduct({1, "100", "50"});
    script.setDefaultFeature({1, "7.00!3.00!"});
    const std::string pricedText =
        "product=4711-K2B;CF;5309-M14-0021;;L;1;3;HW3;WS1;100;50^feature=F1;2;7.00^";
    std::vector<std::string> lines = orderWith(pricedMachine(pricedText));
    lines.insert(lines.begin() + 1, textLine("EMA", "currency=EUR^thousend=.^decimal=,^"));
    for (const bool classified : {true, false}) {
        // a currency record that does not follow the classification record,
        // or a file without a classification record, is no sign of pricing
        std::vector<std::string> order = lines;
        // Index 2 is the classification record, since the currency record was put in front of it.
        // Without it the currency record directly follows the header. In both files F1 becomes 2 +
        // 2 = 4.
        if (!classified) order.erase(order.begin() + 2);
        EXPECT_EQ(run(order), 1) << error;
        EXPECT_NE(
            readTextFile("priced.rpt").find("WS1;100;50^feature=F1;4;7.00^feature=F2;1;3.00^\n"),
            std::string::npos)
            << readTextFile("priced.rpt");
    }
}

TEST_F(AddPrices, TerminatesAnswersThatFillTheirBuffers) {
    // Each answer fills its buffer to the last byte with no terminator. What may be used is one
    // character less than the buffer: 9 for the currency and the thousands mark, 79 for the
    // decimal mark, 5119 and 99 for the two prices.
    script.setCurrency({1, rawText("E"), rawText("."), rawText(",")});
    script.pushProduct({1, rawText("1"), rawText("2")});
    EXPECT_EQ(run(orderWith(pricedMachine())), 1);
    const auto written = pricedLines();
    EXPECT_EQ(written[2], textLine("EMA", "currency=" + std::string(9, 'E') +
                                              "^thousend=" + std::string(9, '.') +
                                              "^decimal=" + std::string(79, ',') + "^"));
    EXPECT_NE(written[6].find(";" + std::string(5119, '1') + ";" + std::string(99, '2')),
              std::string::npos)
        << written[6].substr(0, 100);
}

TEST_F(AddPrices, ReplacesTheInputWhenTheOutputNamesIt) {
    script.setDefaultProduct({1, "100", "50"});
    const std::string original = fileOf(orderWith(pricedMachine()));
    const char* outputs[] = {nullptr, "", "order.rpt", "./order.rpt"};
    for (const char* output : outputs) {
        // Each pass replaces the input, so it has to be restored before the next one. The last two
        // names show that an output naming the input is recognised even when it is spelled with
        // "./".
        writeFile("order.rpt", original);
        Pemx_HWMA pricing;
        EXPECT_EQ(pricing.addHWMA_Prices("order.rpt", output), 1) << pricing.errorText();
        EXPECT_NE(readTextFile("order.rpt").find("currency=EUR"), std::string::npos);
        EXPECT_FALSE(fileExists("order.$$$"));
    }
    // an input whose name is its own temporary name is never written over
    writeFile("order.$$$", original);
    Pemx_HWMA pricing;
    EXPECT_EQ(pricing.addHWMA_Prices("order.$$$", nullptr), 1) << pricing.errorText();
    EXPECT_NE(readTextFile("order.$$$").find("currency=EUR"), std::string::npos);
    EXPECT_FALSE(fileExists("order.$$$$"));
    // another output leaves the input as it was
    writeFile("order.rpt", original);
    // run writes order.rpt again from the same records, so its content still equals original
    // before the job starts.
    EXPECT_EQ(run(orderWith(pricedMachine())), 1);
    EXPECT_EQ(readFile("order.rpt"), original);
}

TEST_F(AddPrices, FailsWithTheTextOfTheFailure) {
    struct Case {
        const char* what;
        CurrencyAnswer currency;
        ProductAnswer product;
        FeatureAnswer feature;
        const char* error;
        std::size_t linesWritten;  // of the 7 lines a good run writes
    } cases[] = {
        {"currency call fails",
         {-1, "EUR", ".", ","},
         {},
         {},
         "the XQR api does not report errors",
         3},
        {"product call fails",
         {1, "EUR", ".", ","},
         {-3, "", "", "no such model"},
         {},
         "XQR: no such model",
         6},
        {"feature call fails", {1, "EUR", ".", ","}, {1, "100", "50"}, {-1, "", ""}, "XQR: ", 7},
    };
    for (const Case& c : cases) {
        script.reset();
        script.setCurrency(c.currency);
        script.pushProduct(c.product);
        script.pushFeature(c.feature);
        std::vector<std::string> lines = orderWith(pricedMachine());
        lines.push_back(type99Line());
        EXPECT_EQ(run(lines), -1) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        // the job stops after the record that failed
        EXPECT_EQ(pricedLines().size(), c.linesWritten) << c.what;
    }

    // The header must be the first record; here it comes second, and nothing is written.
    EXPECT_EQ(run({systemLine("A", "4711", "K2B"), headerLine("DE")}), -1);
    EXPECT_EQ(error, "File 'order.rpt' does not have the expected header!");
    EXPECT_EQ(readFile("priced.rpt"), "");

    Pemx_HWMA pricing;
    EXPECT_EQ(pricing.addHWMA_Prices(nullptr, "priced.rpt"), -1);
    EXPECT_EQ(pricing.errorText(), "Bad Parms");
    Pemx_HWMA missing;
    EXPECT_EQ(missing.addHWMA_Prices("missing.rpt", "priced.rpt"), -1);
    EXPECT_EQ(missing.errorText(), "Unable to open file missing.rpt");
}

// The temporary file stays as written so far: every record before the one
// that failed, though a regular file is written in blocks.
TEST_F(AddPrices, KeepsTheTemporaryFileOfAFailedJob) {
    script.setCurrency({-1, "", "", ""});
    const std::vector<std::string> lines = orderWith(pricedMachine());
    const std::string original = fileOf(lines);
    writeFile("order.rpt", original);
    Pemx_HWMA pricing;
    EXPECT_EQ(pricing.addHWMA_Prices("order.rpt", nullptr), -1);
    EXPECT_EQ(readFile("order.rpt"), original);
    // the header, the classification and the currency record the failed
    // call gave
    EXPECT_EQ(readTextFile("order.$$$"),
              fileOf({lines[0], lines[1], textLine("EMA", "currency=^thousend=^decimal=^")}));
}

TEST_F(AddPrices, AFailedWriteIsAFailure) {
    if (!fileExists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    script.setDefaultProduct({1, "100", "50"});
    // On Linux every write to /dev/full fails for lack of space. Output this small may stay
    // buffered, so the failure may not appear before a flush or the closing of the file.
    EXPECT_EQ(run(orderWith(pricedMachine()), "/dev/full"), -1);
    EXPECT_EQ(error, "Unable to write file /dev/full");
}

TEST_F(AddPrices, LogsEachCallOfThePricingLibrary) {
    script.pushProduct({1, "100", "50"});
    script.pushFeature({-1, "", "bad feature"});
    EXPECT_EQ(run(orderWith(pricedMachine())), -1);
    const std::string logged = log();
    const std::size_t featureEntry = logged.find(
        "getFeatureHWMA_Price() entry CC : ('DE') PB : "
        "('PB4410') Type : ('4711') Model : ('K2B') "
        "Feature : ('F1!F2!') Level : ('HW3'). \n");
    ASSERT_NE(featureEntry, std::string::npos) << logged;
    // Searching only from the entry line on proves that the error lines come after it. The line
    // number after "PriceService.cpp(" and the elapsed times are left out of the searched texts
    // because they vary.
    const std::string afterEntry = logged.substr(featureEntry);
    EXPECT_NE(afterEntry.find("\n[PriceService.cpp("), std::string::npos);
    EXPECT_NE(afterEntry.find("]: XQR: bad feature\n"), std::string::npos) << afterEntry;
    EXPECT_NE(afterEntry.find("]: Pemx_HWMA::getFeatureHWMA_Price() unsuccessful - the error : "
                              "'XQR: bad feature'.\n"),
              std::string::npos);
    EXPECT_NE(afterEntry.find("]: Pemx_HWMA::getFeatureHWMA_Price() unsuccessful - the buffer : "
                              "''.\n"),
              std::string::npos);
    EXPECT_NE(logged.find("]: Pemx_HWMA::addHWMA_Prices('order.rpt','priced.rpt') entry.\n"),
              std::string::npos);
    EXPECT_NE(logged.find("]: Pemx_HWMA::addHWMA_Prices() unsuccessful due to errors : 'XQR: bad "
                          "feature'.\n Elapsed time: "),
              std::string::npos);
    EXPECT_NE(logged.find("]: Pemx_HWMA::addHWMA_Prices() return '-1'. Elapsed time: "),
              std::string::npos);
}

}  // namespace
}  // namespace rovezizi
