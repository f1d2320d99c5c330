// The pricing library lacks one of its price entry points. This program runs
// beside a scripted library built without it (MISSING_ENTRY_POINT).
#include <string>

#include "ConfigFixture.h"
#include "ScriptedPricing.h"
#include "TestSupport.h"
#include "api/Pemx_HWMA.h"

namespace rovezizi {
namespace {

using namespace test;

class MissingEntryPoint : public TempFolderTest {};

TEST_F(MissingEntryPoint, StopsTheJobAtTheFirstProduct) {
    ScriptedPricing script;
    script.setCurrency({1, "EUR", ".", ","});
    script.setDefaultProduct({1, "100", "50"});
    const std::vector<std::string> lines{headerLine("DE"),
                                         classificationLine(),
                                         systemLine("S", "4711", "K2B"),
                                         productLine("4711", "K2B", {{"F1", 1}}),
                                         type95Line('1'),
                                         textLine("EMA", "product=4711-K2B;;;;;;3;HW3;WS1;;^"),
                                         type99Line()};
    writeFile("order.rpt", fileOf(lines));
    for (int attempt = 0; attempt < 2; ++attempt) {
        Pemx_HWMA pricing;
        EXPECT_EQ(pricing.addHWMA_Prices("order.rpt", "priced.rpt"), -1);
        EXPECT_EQ(pricing.errorText(), std::string("Unable to load function '") +
                                           MISSING_ENTRY_POINT + "' from DLL 'HWMA_XQR_APIS'!");
        const std::string written = readTextFile("priced.rpt");
        // Without the product entry point nothing is written for the product;
        // without the feature one the product is written, then the job stops.
        const bool productWritten = written.find("product=4711-K2B;;5309") != std::string::npos;
        EXPECT_EQ(productWritten, std::string(MISSING_ENTRY_POINT) == "getFeatureHWMA_Price");
        EXPECT_EQ(written.find("99"), std::string::npos);
    }
}

}  // namespace
}  // namespace rovezizi
