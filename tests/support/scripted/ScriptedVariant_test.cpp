// Run from the folder of one variant of the scripted pricing library: the
// variant loads by name and lacks exactly the entry point MISSING_ENTRY_POINT.

#include <gtest/gtest.h>

#include <string>

#include "ScriptedPricing.h"
#include "platform/DynamicLibrary.h"

namespace rovezizi::test {
namespace {

TEST(ScriptedVariant, LacksExactlyTheEntryPointItIsBuiltWithout) {
    const ScriptedPricing pricing;
    EXPECT_TRUE(pricing.loaded());
    const LibraryHandle library = loadLibrary("HWMA_XQR_APIS");
    ASSERT_NE(library, nullptr);
    for (const char* name :
         {"getCurrencySymbols", "getProductHWMA_Price", "getFeatureHWMA_Price"}) {
        EXPECT_EQ(findSymbol(library, name) == nullptr, std::string(name) == MISSING_ENTRY_POINT)
            << name;
    }
}

}  // namespace
}  // namespace rovezizi::test
