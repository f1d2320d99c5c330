// The scripted pricing library as far as the tests rely on it: answers in
// order, texts that stay within their buffers (or fill them on purpose), and
// a faithful record of the arguments.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedPricing.h"
#include "platform/DynamicLibrary.h"
#include "pricing/PriceService.h"

namespace rovezizi::test {
namespace {

// Drives the three pricing entry points directly through typed function pointers, while
// ScriptedPricing supplies the answers beforehand and reads back the recorded calls afterwards.
// Buffer stands in for a caller's memory with extra bytes behind it, so an overrun shows as a
// changed guard. Answers and records live in the library between calls, so a test has to script
// before it calls and read the record before it resets.
constexpr std::size_t kGuard = 4;

// A buffer of `size` bytes and guard bytes after it.
struct Buffer {
    // Every byte starts as '#', so Buffer(5) holds nine of them: five for the library to write and
    // four as guard.
    explicit Buffer(int size) : size(size), bytes(static_cast<std::size_t>(size) + kGuard, '#') {}
    char* data() { return bytes.data(); }
    // Takes exactly `size` bytes, zeros included, so a comparison also shows whether a terminating
    // zero was written.
    std::string held() const { return std::string(bytes.data(), static_cast<std::size_t>(size)); }
    // Without a zero, find gives npos and the guard bytes come back too, so an unterminated text
    // cannot pass for a terminated one.
    std::string text() const { return bytes.substr(0, bytes.find('\0')); }
    // The literal must have kGuard characters; change both together.
    bool guardIntact() const { return bytes.substr(static_cast<std::size_t>(size)) == "####"; }
    int size;
    std::string bytes;
};

class ScriptedLibrary : public ::testing::Test {
protected:
    // The cast is unchecked: Function must match the real signature of `name`, or the call through
    // it is undefined.
    template <typename Function>
    Function entry(const char* name) {
        return reinterpret_cast<Function>(findSymbol(loadLibrary("HWMA_XQR_APIS"), name));
    }
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the bodies can call the
        // pointers without checking them for null.
        ASSERT_TRUE(pricing.loaded());
        currency = entry<CurrencySymbolsFunction>("getCurrencySymbols");
        product = entry<ProductPriceFunction>("getProductHWMA_Price");
        feature = entry<FeaturePriceFunction>("getFeatureHWMA_Price");
        ASSERT_TRUE(currency && product && feature);
    }

    ScriptedPricing pricing;
    CurrencySymbolsFunction currency = nullptr;
    ProductPriceFunction product = nullptr;
    FeaturePriceFunction feature = nullptr;
};

// The default appears twice in the table, to show that playing it does not use it up as it does a
// queued answer.
TEST_F(ScriptedLibrary, PlaysQueuedAnswersInOrderThenTheDefault) {
    pricing.pushProduct({2, "120Y", "80Y", ""});
    pricing.pushProduct({-1, "", "", "no such model"});
    pricing.setDefaultProduct({0, "NF", "NO", ""});
    pricing.pushFeature({1, "12.50!!NF!", ""});
    const struct {
        int result;
        const char* hwma;
        const char* wsu;
        const char* error;
    } expected[] = {{2, "120Y", "80Y", ""},
                    {-1, "", "", "no such model"},
                    {0, "NF", "NO", ""},
                    {0, "NF", "NO", ""}};
    for (const auto& e : expected) {
        // New buffers for each call, so a text left by the previous answer cannot satisfy the
        // comparison.
        Buffer hwma(5120);
        Buffer wsu(100);
        Buffer error(512);
        EXPECT_EQ(product("DE", "PB1", "", "4711", "K2B", "L", "W", hwma.data(), hwma.size,
                          wsu.data(), wsu.size, error.data(), error.size),
                  e.result);
        EXPECT_EQ(hwma.text() + "|" + wsu.text() + "|" + error.text(),
                  std::string(e.hwma) + "|" + e.wsu + "|" + e.error);
    }
    // The feature answer was queued before four product calls and must still be waiting: the two
    // functions have separate queues.
    Buffer prices(5120);
    Buffer error(512);
    EXPECT_EQ(feature("DE", "PB1", "", "4711", "K2B", "F1!F2!F3!", "L", prices.data(), prices.size,
                      error.data(), error.size),
              1);
    EXPECT_EQ(prices.text(), "12.50!!NF!");
    // No feature default is scripted here, so result 0 is expected. The buffer still holds
    // "12.50!!NF!", so the empty text must really be written over it.
    EXPECT_EQ(feature("DE", "PB1", "", "4711", "K2B", "F1!", "L", prices.data(), prices.size,
                      error.data(), error.size),
              0);
    EXPECT_EQ(prices.text(), "");
}

TEST_F(ScriptedLibrary, TextsStayInTheirBufferAndRawTextsFillItWithoutAZero) {
    // Three cases in one answer: "12" repeated into 5 bytes ends mid-pattern as "12121", "123456"
    // is cut to three characters and a zero in 4 bytes, and an empty raw text still gets its zero.
    pricing.pushProduct({1, rawText("12"), "123456", rawText("")});
    Buffer hwma(5);
    Buffer wsu(4);
    Buffer error(3);
    product("DE", "PB1", "", "4711", "K2B", "L", "W", hwma.data(), hwma.size, wsu.data(), wsu.size,
            error.data(), error.size);
    EXPECT_EQ(hwma.held(), "12121");
    // The explicit length keeps the zero in the expected string; without it the constructor would
    // stop after "123".
    EXPECT_EQ(wsu.held(), std::string("123\0", 4));
    EXPECT_EQ(error.text(), "");
    EXPECT_TRUE(hwma.guardIntact() && wsu.guardIntact() && error.guardIntact());

    pricing.setCurrency({1, rawText("E"), "1234567890AB", rawText(",")});
    // The currency call receives no sizes, so these must be the 10, 10 and 80 bytes the library
    // assumes. Of the twelve characters for `thousand`, nine fit before the zero.
    Buffer symbol(10);
    Buffer thousand(10);
    Buffer decimal(80);
    EXPECT_EQ(currency("DE", "D", symbol.data(), thousand.data(), decimal.data()), 1);
    EXPECT_EQ(symbol.held(), "EEEEEEEEEE");
    EXPECT_EQ(thousand.text(), "123456789");
    EXPECT_EQ(decimal.held(), std::string(80, ','));
    EXPECT_TRUE(symbol.guardIntact() && thousand.guardIntact() && decimal.guardIntact());
}

TEST_F(ScriptedLibrary, RecordsEveryArgumentOfEveryCallInOrder) {
    char symbol[10];
    char thousand[10];
    char decimal[80];
    char prices[64];
    char error[32];
    char wsu[16];
    // Each text names its own parameter and the sizes within a call differ, so swapped or shifted
    // arguments change the joined strings or the sizes below.
    currency("CC", "LA", symbol, thousand, decimal);
    feature("C2", "P2", "T2", "Y2", "M2", "F1!F2!", "V2", prices, 64, error, 32);
    product("C3", "P3", "T3", "Y3", "M3", "H3", "W3", prices, 63, wsu, 16, error, 31);
    // Null buffers come with nonzero sizes, so the library must test the pointers and not rely on
    // the sizes before it writes.
    product(nullptr, "P4", "T4", "Y4", "M4", "H4", "W4", nullptr, 5, nullptr, 6, nullptr, 7);

    const std::vector<RecordedCall> calls = pricing.calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].function, PricingFunction::currency);
    EXPECT_EQ(calls[0].country + calls[0].language, "CCLA");
    EXPECT_FALSE(calls[0].nullPointer);

    const RecordedCall& f = calls[1];
    EXPECT_EQ(f.function, PricingFunction::feature);
    EXPECT_EQ(f.country + f.pb + f.third + f.type + f.model + f.featureList + f.level,
              "C2P2T2Y2M2F1!F2!V2");
    EXPECT_EQ(f.priceSize, 64);
    EXPECT_EQ(f.errorSize, 32);

    const RecordedCall& p = calls[2];
    EXPECT_EQ(p.function, PricingFunction::product);
    EXPECT_EQ(p.country + p.pb + p.third + p.type + p.model + p.hwmaLevel + p.wsuLevel,
              "C3P3T3Y3M3H3W3");
    EXPECT_EQ(p.hwmaSize, 63);
    EXPECT_EQ(p.wsuSize, 16);
    EXPECT_EQ(p.errorSize, 31);
    EXPECT_FALSE(p.nullPointer);

    EXPECT_TRUE(calls[3].nullPointer);
    // A null text reads as empty here, so only nullPointer tells it from an empty argument; the
    // texts after it keep their positions.
    EXPECT_EQ(calls[3].country, "");
    EXPECT_EQ(calls[3].pb, "P4");
    EXPECT_EQ(pricing.calls(PricingFunction::product).size(), 2u);

    pricing.reset();
    EXPECT_TRUE(pricing.calls().empty());
}

}  // namespace
}  // namespace rovezizi::test
