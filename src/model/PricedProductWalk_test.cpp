#include "model/PricedProductWalk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "TestSupport.h"
#include "model/PricedRecordModel.h"

namespace rovezizi {
namespace {

// What the walk met, one word each: "S:" and a system's name, or a product's
// name.
class Trace : public ProductVisitor {
public:
    void system(const HwmaSystem& system) override { met.push_back("S:" + system.name()); }
    void product(const HwmaProduct& product) override { met.push_back(product.name()); }
    std::vector<std::string> met;
};

std::string productText(const std::string& name) {
    return test::textLine("EMA", "product=" + name + ";;;;L;1;3;R1;W1;10;5^feature=F1;1;2^");
}

class PricedProductWalk : public test::TempFolderTest {};

// The walk meets the products the model took, read again, and no others: a
// model whose reading stopped inside the second system (as after a read
// error) gets none of the rest; its held products come after the summed ones.
TEST_F(PricedProductWalk, MeetsWhatTheModelTookInFileOrderThenTheHeldProducts) {
    const std::vector<std::string> lines = {test::headerLine("DE"),
                                            test::systemLine("first", "4711", "K2B"),
                                            productText("A1"),
                                            test::textLine("EMA", "note=cabling^"),
                                            productText("A2"),
                                            test::systemLine("second", "4712", "K2B"),
                                            productText("B1"),
                                            productText("B2"),
                                            test::systemLine("third", "4713", "K2B"),
                                            productText("C1")};
    test::writeFile("priced.rpt", test::fileOf(lines));
    HwmaConfig config;
    PricedRecordModel model(config, ProductDetail::systemSums);
    ConfigRecord record;
    for (std::size_t i = 0; i < 7; ++i) {
        record.assignLine(lines[i]);
        model.add(record);
    }
    config.systemFor(2).addProduct().setName("HELD");

    const struct {
        const char* file;
        std::vector<std::string> met;
    } cases[] = {
        {"priced.rpt", {"S:4711K2B", "A1", "A2", "S:4712K2B", "B1", "HELD"}},
        {"gone.rpt", {"S:4711K2B", "S:4712K2B", "HELD"}},
        {nullptr, {"S:4711K2B", "S:4712K2B", "HELD"}},
    };
    for (const auto& c : cases) {
        Trace trace;
        walkProducts(config, c.file, trace);
        EXPECT_EQ(trace.met, c.met) << (c.file == nullptr ? "no file" : c.file);
    }
}

}  // namespace
}  // namespace rovezizi
