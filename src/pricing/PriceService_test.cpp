/*
 * Tests the binding to the pricing library against a scripted one: the loader's messages, the
 * refusal to call with an error pending, and the log lines around each price call. ScriptedPricing
 * hands out the queued answers and records the calls made, while newLogLines() cuts the log into
 * the part each call added. Since PriceService is one per process, the tests share its cached
 * entry points, but each uses its own job.
 */
#include "pricing/PriceService.h"

#include <string>

#include "ScriptedPricing.h"
#include "TestSupport.h"
#include "job/JobState.h"
#include "log/DiagnosticLog.h"

namespace rovezizi {
namespace {

using namespace test;

class PriceServiceCalls : public LoggedTest {
protected:
    // The log lines written since the last call, one string each.
    std::vector<std::string> newLogLines() {
        std::vector<std::string> lines;
        const std::string text = log();
        // Relies on the log's last line ending in a newline, as each step continues one past the
        // newline found.
        for (std::size_t start = logged_; start < text.size();) {
            const std::size_t end = text.find('\n', start);
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        // The next call starts here, so the log must only grow between two calls within a test.
        logged_ = text.size();
        return lines;
    }
    ScriptedPricing script;

private:
    std::size_t logged_ = 0;
};

TEST_F(PriceServiceCalls, LoaderMessagesNameTheLibraryAndTheFunction) {
    const Result<void*> noLibrary = loadPriceFunction("NO_SUCH_LIBRARY", "f");
    EXPECT_FALSE(noLibrary.ok());
    // rfind() with position 0 is a starts-with test; the system's error code after it is left
    // open.
    EXPECT_EQ(noLibrary.status.text().rfind(
                  "Unable to load DLL 'NO_SUCH_LIBRARY'! GetLastError returned '", 0),
              0u);
    const Result<void*> noFunction = loadPriceFunction(kPriceLibraryName, "noSuchFunction");
    EXPECT_FALSE(noFunction.ok());
    EXPECT_EQ(noFunction.status.text(),
              "Unable to load function 'noSuchFunction' from DLL 'HWMA_XQR_APIS'!");
    const Result<void*> found = loadPriceFunction(kPriceLibraryName, "getCurrencySymbols");
    EXPECT_TRUE(found.ok());
    EXPECT_NE(found.value, nullptr);
    EXPECT_FALSE(loadPriceFunction(nullptr, "f").ok());
    EXPECT_FALSE(loadPriceFunction(kPriceLibraryName, nullptr).ok());
}

TEST_F(PriceServiceCalls, APendingErrorCallsNothingAndStays) {
    JobState job;
    job.reset();
    PriceService& prices = PriceService::instance();
    job.storeError("earlier failure");
    // Filled beforehand, so the checks for an empty first byte prove that the calls cleared the
    // buffers themselves.
    char hwma[kHwmaPriceSize] = "x";
    char wsu[kWsuPriceSize] = "x";
    char currency[kCurrencySymbolSize];
    char thousand[kThousandSeparatorSize];
    char decimal[kDecimalSeparatorSize];
    EXPECT_EQ(PriceService::getCurrencyData(job, "DE", "DE", currency, thousand, decimal), -1);
    EXPECT_EQ(prices.getProductHWMA_Price(job, "DE", "PB", "", "4711", "K2B", "L", "W", hwma,
                                          kHwmaPriceSize, wsu, kWsuPriceSize),
              -1);
    EXPECT_EQ(prices.getFeatureHWMA_Price(job, "DE", "PB", "", "4711", "K2B", "F1!", "L", hwma,
                                          kHwmaPriceSize),
              -1);
    // The error was stored before the first call, so the library must not be reached even once.
    EXPECT_TRUE(script.calls().empty());
    EXPECT_EQ(job.errorText(), "earlier failure");
    EXPECT_EQ(hwma[0], '\0');
    EXPECT_EQ(wsu[0], '\0');
}

TEST_F(PriceServiceCalls, EachCallLogsItsEntryItsOutcomeAndItsReturn) {
    JobState job;
    job.reset();
    PriceService& prices = PriceService::instance();
    char hwma[kHwmaPriceSize];
    char wsu[kWsuPriceSize];
    // Drops whatever is in the log so far, so the first count covers the product call alone.
    newLogLines();
    struct Case {
        ProductAnswer product;
        // A successful product call logs its buffers and its error text, two lines, where a
        // feature call logs only its buffer. A refusal logs the error and the buffers in both,
        // plus the line written when the job's error is set. Entry and return add two more, so a
        // refused call comes to 5 lines.
        FeatureAnswer feature;
        std::size_t productLines;  // between entry and return
        std::size_t featureLines;
    } cases[] = {
        {{1, "100", "50"}, {1, "7!"}, 2, 1},
        {{-2, "", "", "bad product"}, {-1, "", "bad feature"}, 2 + 1, 2 + 1},  // + the error line
    };
    for (const Case& c : cases) {
        script.pushProduct(c.product);
        script.pushFeature(c.feature);
        const int product = prices.getProductHWMA_Price(
            job, "DE", "PB", "", "4711", "K2B", "L", "W", hwma, kHwmaPriceSize, wsu, kWsuPriceSize);
        const auto productLog = newLogLines();
        // ASSERT rather than EXPECT, because front() and back() below need a log that is not
        // empty.
        ASSERT_EQ(productLog.size(), c.productLines + 2);
        EXPECT_NE(productLog.front().find("getProductHWMA_Price() entry CC : ('DE') PB : ('PB') "
                                          "Type : ('4711') Model : ('K2B') HWMALevel : ('L') "
                                          "WSULevel : ('W'). "),
                  std::string::npos);
        EXPECT_NE(productLog.back().find("getProductHWMA_Price() return '" +
                                         std::to_string(product) + "'."),
                  std::string::npos);
        // The refused product call of the second row leaves an error in the job. Unless it is
        // cleared, the feature call would return -1 without reaching the library, and its queued
        // answer would stay unused.
        job.storeError("");
        const int feature = prices.getFeatureHWMA_Price(job, "DE", "PB", "", "4711", "K2B", "F1!",
                                                        "L", hwma, kHwmaPriceSize);
        const auto featureLog = newLogLines();
        EXPECT_EQ(featureLog.size(), c.featureLines + 2);
        EXPECT_NE(featureLog.back().find("getFeatureHWMA_Price() return '" +
                                         std::to_string(feature) + "'."),
                  std::string::npos);
        // Clears the feature call's error too, so a row added after a failing one starts with a
        // job that can call.
        job.storeError("");
    }
}

}  // namespace
}  // namespace rovezizi
