/*
 * Checks that a system gives the same answers whether its products are held, taken for their sums
 * alone or folded into the sums later. The helper builds held products with chosen prices and
 * years; the other products come from product texts. The comparisons of summed or folded products
 * with kept ones use exact equality, so the order of the floating-point additions matters as well
 * as their result.
 */
#include "model/HwmaSystem.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

namespace rovezizi {
namespace {

// A product of `duration` years with `warranty` years of warranty at the
// given yearly prices, added to `system`.
void addPricedProduct(HwmaSystem& system, const char* name, std::uint32_t duration,
                      std::uint32_t warranty, const char* hwma, const char* wsu) {
    // The name is parsed first because a known type-model then sets its defaults, among them the
    // warranty; the assignments after it replace that warranty with the caller's. The service
    // offering is left as the defaults gave it, which is where the maintenance feature of 4711-K2B
    // comes from in the tests below.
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
    // The reference given back is the element in the list, so filling it fills the system's own
    // product.
    EXPECT_EQ(system.products().data(), &product);
}

TEST(HwmaSystemTest, TotalsSumEveryProductWhateverTheQuantity) {
    HwmaSystem system(1);
    addPricedProduct(system, "4711-K2B", 3, 1, "100", "50");
    addPricedProduct(system, "4711-K2B", 3, 1, "10M", "NA");
    addPricedProduct(system, "TM2", 1, 1, "999", "2");
    // The first two products have 3 - 1 = 2 years after the warranty: 100 x 2 and 10 x 12 x 2. The
    // third has none, so its 999 adds nothing, while its warranty service still gives 2 x 1. "NA"
    // counts as 0.0.
    EXPECT_DOUBLE_EQ(system.hwmaTotal(), 200.0 + 240.0 + 0.0);
    EXPECT_DOUBLE_EQ(system.wsuTotal(), 50.0 + 0.0 + 2.0);
    for (std::uint32_t qty : {0u, 5u}) {
        system.setQty(qty);
        EXPECT_DOUBLE_EQ(system.hwmaTotal(), 440.0) << qty;
        EXPECT_DOUBLE_EQ(system.wsuTotal(), 52.0) << qty;
    }
    EXPECT_DOUBLE_EQ(HwmaSystem(2).hwmaTotal(), 0.0);
}

// A product taken for its sums counts as if it were kept: the same totals to
// the last bit, the same not-found and pricing exception counts and
// maintenance feature, before the products held; it is not listed.
TEST(HwmaSystemTest, ProductsTakenForTheirSumsCountAsIfKept) {
    // a product of many features, named again past the ones found by walking
    std::string many = "product=TM7-000;;;;;1;3;;;1;1";
    // With i % 37 the names G0 to G36 come once and G0 to G2 a second time, for i from 37 to 39.
    for (int i = 0; i < 40; ++i)
        many += "^feature=G" + std::to_string(i % 37) + ";1;0." + std::to_string(i);
    // G3 already has quantity 1, so this item only raises it to 3. Its "NF" is not taken and must
    // not show in the not-found count.
    many += "^feature=G3;2;NF^";
    // Two prices end as "NF": feature F2 of the first product and the third product itself. The
    // "NF" of F5 is replaced, as its quantity was 0 when the second item came. The "NO" of F6
    // makes the third pricing exception; the "NA" in the second text is a wsu price and does not
    // count.
    const std::string texts[] = {
        "product=TM9-000;;;;;1;4;;;0.1;0.7^feature=F1;3;0.1^feature=F2;1;NF^feature=F1;2;9^",
        "product=4711-K2B;;5309-M14-0021;;;;3;;;10.01M;NA^feature=F3;7;0.3^feature=F6;1;NO^",
        "product=TM8-000;;;;;2;5;;;NF;0.3^",
        "product=TM8-000;;S2;;;0;9;;;1.1A;2.2^feature=F4;1;33.33Y^feature=F5;0;NF^feature=F5;1;2^",
        many,
    };
    HwmaSystem kept(1);
    for (const std::string& text : texts) kept.addProduct().parseProductText(text);
    // Tries every split, from no product summed to all five. The summed ones are the leading ones,
    // because a system counts them before those it holds.
    for (std::size_t summed = 0; summed <= std::size(texts); ++summed) {
        HwmaSystem system(1);
        // One object serves all the texts in turn, so each read has to start afresh; sums left
        // over from the text before would spoil the totals.
        FeatureSums features;
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            if (i < summed) {
                HwmaProduct product;
                // Reads the product's own fields only. The features of the same text reach the
                // system through the FeatureSums, not through the product.
                ASSERT_TRUE(product.parseProductFields(texts[i]));
                features.read(texts[i]);
                system.addProductSums(product, features);
            } else {
                system.addProduct().parseProductText(texts[i]);
            }
        }
        EXPECT_EQ(system.products().size(), std::size(texts) - summed);
        EXPECT_EQ(system.summedProducts(), summed);
        // Compared without a tolerance: prices such as 0.1 and 0.7 have no exact binary form, so
        // adding in another order could change the last bits.
        EXPECT_EQ(system.hwmaTotal(), kept.hwmaTotal()) << summed;
        EXPECT_EQ(system.wsuTotal(), kept.wsuTotal()) << summed;
        EXPECT_EQ(system.notFoundCount(), 2u) << summed;
        EXPECT_EQ(system.notFoundCount(), kept.notFoundCount()) << summed;
        EXPECT_EQ(system.pricingExceptionCount(), 3u) << summed;
        EXPECT_EQ(system.maintenanceFeature(), "5309-M14-0021") << summed;
    }
    EXPECT_EQ(HwmaSystem(2).maintenanceFeature(), "");
    EXPECT_EQ(HwmaSystem(2).notFoundCount(), 0u);
}

TEST(HwmaSystemTest, FoldedProductsKeepTheirSums) {
    HwmaSystem system(1);
    addPricedProduct(system, "4711-K2B", 3, 1, "100.25", "NF");
    addPricedProduct(system, "4712-K2B", 4, 1, "NF", "20");
    system.addProduct().parseProductText("product=X;;;;;1;3;;;10;5^feature=F;2;NF^");
    // The answers are noted before the fold, since the products are gone after it.
    const double hwma = system.hwmaTotal();
    const double wsu = system.wsuTotal();
    const std::size_t notFound = system.notFoundCount();
    const std::string feature = system.maintenanceFeature();

    system.foldProducts();
    EXPECT_TRUE(system.products().empty());
    EXPECT_EQ(system.hwmaTotal(), hwma);
    EXPECT_EQ(system.wsuTotal(), wsu);
    EXPECT_EQ(system.notFoundCount(), notFound);
    // The second product's own price and the third product's feature F are "NF". The first
    // product's "NF" is its wsu price, which is not counted.
    EXPECT_EQ(notFound, 2u);
    EXPECT_EQ(system.pricingExceptionCount(), 2u);
    EXPECT_EQ(system.summedProducts(), 3u);
    EXPECT_EQ(system.maintenanceFeature(), feature);
    EXPECT_EQ(feature, "5309-M14-0021");

    // Products added after the fold count after the folded ones.
    addPricedProduct(system, "4711-K2B", 3, 1, "1", "1");
    // The new product adds 1 x (3 - 1) = 2.0 on top of the folded sum.
    EXPECT_EQ(system.hwmaTotal(), hwma + 2.0);
    EXPECT_EQ(system.maintenanceFeature(), feature);
}

TEST(HwmaSystemTest, DumpLineShowsNameQuantityAndTotals) {
    HwmaSystem system(3);
    system.setName("4711K2B");
    system.setDescription("not shown");
    system.setQty(2);
    addPricedProduct(system, "TM1", 3, 1, "100.5", "50");
    std::string dump;
    system.appendDumpLine(dump);
    // The maintenance total is 100.5 x 2 years = 201.00, written with two decimals. The quantity 2
    // is printed but does not multiply the totals, and neither the description nor the system
    // number appears.
    EXPECT_EQ(dump,
              "  System:  '4711K2B' qty '2' hwma total '201.00' wsu total '50.00' "
              "the products : \n");
}

}  // namespace
}  // namespace rovezizi
