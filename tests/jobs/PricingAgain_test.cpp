// Pricing an order that was priced before: the user who is unsure whether a
// file was priced runs the job again, a host calls it twice, an interrupted
// job is run again over what it left. Each must give the once-priced file.
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "ScriptedPricing.h"
#include "TestSupport.h"
#include "rovezizi.h"

namespace rovezizi {
namespace {

using namespace test;

int addPrices(const char* config, const char* output) {
    char error[512] = "";
    return addHWMA_Prices(config, output, error, sizeof error);
}

std::string examplePath(const std::string& name) {
    return std::string(ROVEZIZI_EXAMPLES) + "/" + name;
}

// An order of `systems` systems of one marked machine each, with a group
// text and a note.
std::string generatedOrder(int systems) {
    std::vector<std::string> lines{headerLine("DE"), sectionLine('1'), classificationLine()};
    for (int i = 1; i <= systems; ++i) {
        const std::string code = std::to_string(1000 + i % 7);
        lines.push_back(systemLine("System " + std::to_string(i), "4711", "K2B"));
        if (i % 3 == 0) lines.push_back(textLine("REP", "GROUP002005STORE0013"));
        lines.push_back(productLine("4711", "K2B", {{"1001", 2}, {code, 1}, {"1001", 1}}));
        lines.push_back(type95Line('1'));
        lines.push_back(
            textLine("EMA", "product=4711-K2B;S" + std::to_string(i) + ";;;;;3;HW3;WS1;;^"));
        lines.push_back(textLine("EMA", "note=cabling by the customer^"));
    }
    lines.push_back(type99Line());
    return fileOf(lines);
}

class PricingAgain : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        script.setCurrency({1, "EUR", ".", ","});
        script.setDefaultProduct({1, "1.450,00Y", "320,00"});
        script.setDefaultFeature({1, "85.00!10M!45,00!"});
    }
    ScriptedPricing script;
};

TEST_F(PricingAgain, GivesTheOncePricedFileInPlaceAndToAnotherOutput) {
    const struct {
        const char* what;
        std::string order;
    } cases[] = {
        {"order.rpt", readFile(examplePath("order.rpt"))},
        {"storage-order.rpt", readFile(examplePath("storage-order.rpt"))},
        {"single-system.rpt", readFile(examplePath("single-system.rpt"))},
        {"upgrade.rpt", readFile(examplePath("upgrade.rpt"))},
        {"1,000 systems", generatedOrder(1000)},
        // the text lists a machine feature at the price the machine's entry
        // brings, and a feature the machine lacks
        {"listed features",
         fileOf(
             {headerLine("DE"), classificationLine(), systemLine("S", "4711", "K2B"),
              productLine("4711", "K2B", {{"1001", 2}, {"2002", 1}}), type95Line('1'),
              textLine("EMA",
                       "product=4711-K2B;;;;;;3;HW3;WS1;;^feature=1001;2;85.00^feature=7;1;5^")})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.order.empty());
        writeFile("order.rpt", c.order);
        const int products = addPrices("order.rpt", "once.rpt");
        ASSERT_GE(products, 0);
        const std::string once = readFile("once.rpt");
        EXPECT_EQ(addPrices("once.rpt", "twice.rpt"), products);
        EXPECT_EQ(readFile("twice.rpt"), once);
        writeFile("inplace.rpt", once);
        EXPECT_EQ(addPrices("inplace.rpt", nullptr), products);
        EXPECT_EQ(readFile("inplace.rpt"), once);
    }
    // the listed feature kept its quantity of the first pricing, 2 + 2
    EXPECT_NE(
        readTextFile("once.rpt").find("^feature=1001;4;85.00^feature=7;1;5^feature=2002;1;10M^"),
        std::string::npos)
        << readTextFile("once.rpt");
}

// The quote written from a twice-priced order, by the update of the priced
// file and by the one call that prices and updates, is the once-priced one.
TEST_F(PricingAgain, TheQuoteOfATwicePricedOrderIsTheOncePricedOne) {
    writeFile("order.rpt", readFile(examplePath("order.rpt")));
    writeFile("quote.txt", readFile(examplePath("quote.txt")));
    char error[512] = "";
    ASSERT_EQ(addPrices("order.rpt", "once.rpt"), 2);
    ASSERT_EQ(updateWithHWMA_Prices2("quote.txt", "once.rpt", "once.txt", error, sizeof error), 2)
        << error;
    ASSERT_EQ(addPrices("once.rpt", nullptr), 2);
    EXPECT_EQ(updateWithHWMA_Prices2("quote.txt", "once.rpt", "twice.txt", error, sizeof error), 2)
        << error;
    EXPECT_EQ(readFile("twice.txt"), readFile("once.txt"));
    EXPECT_EQ(updateWithHWMA_Prices("quote.txt", "once.rpt", "again.txt", error, sizeof error), 2)
        << error;
    EXPECT_EQ(readFile("again.txt"), readFile("once.txt"));
}

}  // namespace
}  // namespace rovezizi
