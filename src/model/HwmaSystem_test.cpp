#include "model/HwmaSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace rovezizi {
namespace {

// A product of `duration` years with `warranty` years of warranty at the
// given yearly prices, added to `system`.
void addPricedProduct(HwmaSystem& system, const char* name, std::uint32_t duration,
                      std::uint32_t warranty, const char* hwma, const char* wsu) {
    HwmaProduct& product = system.addProduct();
    product.parseProductText(std::string("product=") + name);
    product.duration = duration;
    product.warranty = warranty;
    product.hwma = hwma;
    product.wsu = wsu;
}

TEST(HwmaSystemTest, NewSystemsAndProductsStartEmpty) {
    HwmaSystem system(7);
    EXPECT_EQ(system.id(), 7);
    EXPECT_EQ(system.qty(), 1u);
    EXPECT_EQ(system.name(), "");
    EXPECT_EQ(system.description(), "");
    EXPECT_TRUE(system.products().empty());

    HwmaProduct& product = system.addProduct();
    EXPECT_EQ(product.name(), "");
    EXPECT_EQ(product.qty(), 1u);
    EXPECT_EQ(product.warranty, 0u);
    ASSERT_EQ(system.products().size(), 1u);
    EXPECT_EQ(system.products().data(), &product);
}

TEST(HwmaSystemTest, TotalsSumEveryProductWhateverTheQuantity) {
    HwmaSystem system(1);
    addPricedProduct(system, "4711-K2B", 3, 1, "100", "50");
    addPricedProduct(system, "4711-K2B", 3, 1, "10M", "NA");
    addPricedProduct(system, "TM2", 1, 1, "999", "2");
    EXPECT_DOUBLE_EQ(system.hwmaTotal(), 200.0 + 240.0 + 0.0);
    EXPECT_DOUBLE_EQ(system.wsuTotal(), 50.0 + 0.0 + 2.0);
    for (std::uint32_t qty : {0u, 5u}) {
        system.setQty(qty);
        EXPECT_DOUBLE_EQ(system.hwmaTotal(), 440.0) << qty;
        EXPECT_DOUBLE_EQ(system.wsuTotal(), 52.0) << qty;
    }
    EXPECT_DOUBLE_EQ(HwmaSystem(2).hwmaTotal(), 0.0);
}

TEST(HwmaSystemTest, DumpShowsTheSystemLineThenItsProducts) {
    HwmaSystem system(3);
    system.setName("4711K2B");
    system.setDescription("not shown");
    system.setQty(2);
    addPricedProduct(system, "TM1", 3, 1, "100.5", "50");
    std::string dump;
    system.appendDump(dump);
    EXPECT_EQ(dump,
              "  System:  '4711K2B' qty '2' hwma total '201.00' wsu total '50.00' "
              "the products : \n"
              "   Product:  'TM1' hwma feature '' hwma hierarchy '' req. hwma '' req. wsu '' "
              "base hwma '' duration '3' warranty '1' hwma '100.5' wsu '50' "
              "the features : \n");
}

}  // namespace
}  // namespace rovezizi
