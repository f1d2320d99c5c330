#include "pricing/ProductTextRecord.h"

#include <gtest/gtest.h>

#include <string>

#include "ConfigFixture.h"
#include "records/ConfigRecord.h"

namespace rovezizi {
namespace {

// The record is read in place, not converted: the answers must be those of
// the record's tag and text as a text record has them.
TEST(ProductTextRecord, NeedsTheTagEmaAndAnItemKeyedProduct) {
    const struct {
        std::string line;
        bool product;
    } cases[] = {
        {test::textLine("EMA", "product=4711-K2B;;;;;;3;HW3;WS1;;^"), true},
        {test::textLine("EMA", "note=x^product=4711-K2B^"), true},
        {test::textLine("EMA", "product"), true},
        {test::textLine("REP", "product=4711-K2B^"), false},
        {test::textLine("EM", "product=4711-K2B^"), false},
        {test::textLine("EMA", "note=product^"), false},
        {test::textLine("EMA", "products=4711-K2B^"), false},
        {test::textLine("EMA", "a product=1"), false},
        {"060012001EMA", false},
        {"06", false},
        {std::string("060030001EMA\0product=4711", 25), false},
    };
    for (const auto& c : cases) {
        ConfigRecord record;
        record.appendText(c.line.data(), c.line.size());
        EXPECT_EQ(isProductTextRecord(record), c.product) << c.line;
    }
}

}  // namespace
}  // namespace rovezizi
