// Answers that a pricing library built elsewhere may give: texts that fill
// their buffers without a terminating zero, more prices than the product has
// features, a failure without an error text; and error buffers of every odd
// size handed to every export.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ConfigFixture.h"
#include "JobFileSet.h"
#include "rovezizi.h"

namespace rovezizi {
namespace {

using namespace test;

class HostilePricing : public JobFilesTest {
protected:
    // Prices an order of one machine with `features` into out.txt.
    int price(const std::vector<std::pair<std::string, unsigned>>& features) {
        writeFile("order.rpt", fileOf({headerLine("DE"), classificationLine(),
                                       systemLine("Server", "4711", "K2B"),
                                       productLine("4711", "K2B", features), type95Line('1'),
                                       textLine("EMA", "product=4711-K2B;CF;;;;;3;HW3;WS1;;^")}));
        const int result = runJob(Job::add, "out.txt", error);
        output = readFile("out.txt");
        return result;
    }
    // The number of feature items in the priced product text.
    std::size_t featureItems() const {
        std::size_t count = 0;
        for (std::size_t at = output.find("^feature="); at != std::string::npos;
             at = output.find("^feature=", at + 1)) {
            ++count;
        }
        return count;
    }
    std::string error;
    std::string output;
};

TEST_F(HostilePricing, MorePricesThanFeaturesPriceTheFeaturesOnly) {
    const struct {
        const char* what;
        FeatureAnswer answer;
    } cases[] = {
        {"three prices for one feature", {1, "10,00!20,00!30,00!"}},
        {"a list filling the whole buffer, unterminated", {1, rawText("10,00!")}},
    };
    for (const auto& c : cases) {
        script.pushFeature(c.answer);
        EXPECT_EQ(price({{"F1", 2}}), 1) << c.what << ": " << error;
        EXPECT_NE(output.find("^feature=F1;2;10.00^"), std::string::npos) << c.what;
        EXPECT_EQ(featureItems(), 1u) << c.what;
    }
    // The buffer the raw list filled was the one the library was given.
    const auto calls = script.calls(PricingFunction::feature);
    ASSERT_FALSE(calls.empty());
    EXPECT_GT(calls.back().priceSize, 0);
}

TEST_F(HostilePricing, FewerPricesThanFeaturesLeaveTheRestUnpriced) {
    script.pushFeature({1, "10,00!"});
    EXPECT_EQ(price({{"F1", 2}, {"F2", 1}}), 1) << error;
    EXPECT_NE(output.find("^feature=F1;2;10.00^"), std::string::npos) << output;
    EXPECT_EQ(output.find("feature=F2;1;10.00"), std::string::npos) << output;
}

TEST_F(HostilePricing, AFailureIsAFailureWhateverTheAnswerHolds) {
    const struct {
        const char* what;
        ProductAnswer product;
        std::string error;
    } cases[] = {
        {"no error text", {-1, "", "", ""}, "XQR: "},
        {"prices beside the failure", {-1, "100,00", "50,00", ""}, "XQR: "},
        {"an error text filling its buffer, unterminated", {-2, "", "", rawText("E")}, ""},
    };
    for (const auto& c : cases) {
        script.reset();
        script.setCurrency({1, "EUR", ".", ","});
        script.pushProduct(c.product);
        EXPECT_EQ(price({{"F1", 2}}), -1) << c.what;
        if (!c.error.empty()) {
            EXPECT_EQ(error, c.error) << c.what;
            continue;
        }
        // The text ends within the buffer the library was given.
        const auto calls = script.calls(PricingFunction::product);
        ASSERT_EQ(calls.size(), 1u) << c.what;
        ASSERT_GT(calls[0].errorSize, 1) << c.what;
        const std::string full =
            "XQR: " + std::string(static_cast<std::size_t>(calls[0].errorSize) - 1, 'E');
        EXPECT_EQ(error, full.substr(0, std::min(full.size(), std::size_t{511}))) << c.what;
    }
}

// Every export copies its error text by the same rule: at most length - 1
// characters and a zero byte, nothing for a length of 0 or less or a null
// buffer, never a byte past the length.
TEST_F(HostilePricing, EveryExportKeepsToTheErrorBufferItIsGiven) {
    using Call = int (*)(char*, int);
    const struct {
        const char* what;
        Call call;
    } exports[] = {
        {"addHWMA_Prices",
         [](char* b, int n) { return addHWMA_Prices("missing.rpt", "out.rpt", b, n); }},
        {"containsHWMA_Data",
         [](char* b, int n) { return containsHWMA_Data("missing.rpt", b, n); }},
        {"updateWithHWMA_Prices2",
         [](char* b, int n) {
             return updateWithHWMA_Prices2("missing.txt", "missing.rpt", "out.txt", b, n);
         }},
        {"updateWithHWMA_Prices",
         [](char* b, int n) {
             return updateWithHWMA_Prices("missing.txt", "missing.rpt", "out.txt", b, n);
         }},
    };
    for (const auto& e : exports) {
        EXPECT_EQ(e.call(nullptr, 64), -1) << e.what;
        EXPECT_EQ(e.call(nullptr, -1), -1) << e.what;
        for (int length : {-1, 0, 1, 2, 8}) {
            char buffer[16];
            std::memset(buffer, 'x', sizeof buffer);
            EXPECT_EQ(e.call(buffer, length), -1) << e.what;
            const std::size_t used = length > 0 ? static_cast<std::size_t>(length) : 0;
            for (std::size_t i = used; i < sizeof buffer; ++i) {
                EXPECT_EQ(buffer[i], 'x') << e.what << ", length " << length << ", byte " << i;
            }
            if (used > 0) {
                EXPECT_EQ(buffer[used - 1], '\0') << e.what << ", length " << length;
                EXPECT_EQ(std::strlen(buffer), used - 1) << e.what << ", length " << length;
            }
        }
    }
}

}  // namespace
}  // namespace rovezizi
