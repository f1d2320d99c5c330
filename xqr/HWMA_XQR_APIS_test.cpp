// The built library itself: its exported names, its calling convention and
// where it finds its catalogue. Each test loads its own copy of the library
// from a folder of its own, so that each copy reads its own catalogue.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "platform/DynamicLibrary.h"
#include "pricing/PriceService.h"

namespace rovezizi::xqr {
namespace {

struct LoadedCopy {
    std::string folder;
    CurrencySymbolsFunction currency = nullptr;
    ProductPriceFunction product = nullptr;
    FeaturePriceFunction feature = nullptr;
};

// Copies the built library into `name` below the current folder (the test
// folder of the build: a loaded library cannot be removed on every system,
// so the copies stay where the next run replaces them), writes `catalogue`
// beside it unless it is null, and loads the copy.
LoadedCopy loadCopy(const std::string& name, const char* catalogue) {
    namespace fs = std::filesystem;
    const char* bin = std::getenv("ROVEZIZI_TEST_BIN");
    EXPECT_NE(bin, nullptr) << "ROVEZIZI_TEST_BIN names the folder of the built library";
    LoadedCopy copy;
    if (bin == nullptr) return copy;
    const fs::path folder = fs::current_path() / "xqr_test-copies" / name;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    fs::copy_file(fs::path(bin) / XQR_LIBRARY_FILE_NAME, folder / XQR_LIBRARY_FILE_NAME);
    if (catalogue != nullptr) test::writeFile((folder / "prices.csv").string(), catalogue);
    copy.folder = folder.string();
    LibraryHandle library = loadLibrary((folder / XQR_LIBRARY_FILE_NAME).string().c_str());
    EXPECT_NE(library, nullptr) << copy.folder;
    copy.currency =
        reinterpret_cast<CurrencySymbolsFunction>(findSymbol(library, "getCurrencySymbols"));
    copy.product =
        reinterpret_cast<ProductPriceFunction>(findSymbol(library, "getProductHWMA_Price"));
    copy.feature =
        reinterpret_cast<FeaturePriceFunction>(findSymbol(library, "getFeatureHWMA_Price"));
    return copy;
}

TEST(StandInLibrary, AnswersFromTheCatalogueBesideItself) {
    const LoadedCopy copy = loadCopy("beside",
                                     "currency,DE,*,1,EUR,.,\",\"\n"
                                     "product,DE,PB1,4711,K2B,L1,W1,2,120.00Y,80.00Y\n"
                                     "feature,DE,PB1,4711,K2B,F1,L1,1,10M\n");
    ASSERT_TRUE(copy.currency && copy.product && copy.feature);

    char currency[10];
    char thousand[10];
    char decimal[80];
    EXPECT_EQ(copy.currency("DE", "D", currency, thousand, decimal), 1);
    EXPECT_STREQ(currency, "EUR");
    EXPECT_STREQ(thousand, ".");
    EXPECT_STREQ(decimal, ",");

    char hwma[5120];
    char wsu[100];
    char error[512];
    EXPECT_EQ(copy.product("DE", "PB1", "", "4711", "K2B", "L1", "W1", hwma, sizeof hwma, wsu,
                           sizeof wsu, error, sizeof error),
              2);
    EXPECT_STREQ(hwma, "120.00Y");
    EXPECT_STREQ(wsu, "80.00Y");
    EXPECT_EQ(copy.feature("DE", "PB1", "", "4711", "K2B", "F1!F2!", "L1", hwma, sizeof hwma, error,
                           sizeof error),
              1);
    EXPECT_STREQ(hwma, "10M!!");
}

TEST(StandInLibrary, WithoutACatalogueEveryCallFailsNamingTheFileItLookedFor) {
    const LoadedCopy copy = loadCopy("without", nullptr);
    ASSERT_TRUE(copy.currency && copy.product && copy.feature);
    const std::string expected = "price catalogue '" +
                                 (std::filesystem::path(copy.folder) / "prices.csv").string() +
                                 "' cannot be read";
    char currency[10];
    char thousand[10];
    char decimal[80];
    // The currency call has no error buffer: the reason goes to standard
    // error, once per process.
    testing::internal::CaptureStderr();
    EXPECT_EQ(copy.currency("DE", "D", currency, thousand, decimal), -1);
    EXPECT_EQ(copy.currency("DE", "D", currency, thousand, decimal), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "HWMA_XQR_APIS: " + expected + "\n");
    char prices[5120];
    char error[512];
    EXPECT_EQ(copy.product("DE", "PB1", "", "4711", "K2B", "L1", "W1", prices, sizeof prices,
                           prices, 100, error, sizeof error),
              -1);
    EXPECT_EQ(error, expected);
    EXPECT_EQ(copy.feature("DE", "PB1", "", "4711", "K2B", "F1!", "L1", prices, sizeof prices,
                           error, sizeof error),
              -1);
    EXPECT_EQ(error, expected);
}

}  // namespace
}  // namespace rovezizi::xqr
