/*
 * Checks a feature through its public methods: how a price is normalized on storing, that the name
 * and description survive price changes, copies and moves, how totals are computed, and the exact
 * feature text and dump line. The expected values also pin the results of the price helpers, so a
 * change in those can fail here too.
 */
#include "model/HwmaFeature.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

namespace rovezizi {
namespace {

TEST(HwmaFeatureTest, PriceTextsAreNormalizedWhenStored) {
    HwmaFeature feature("F1", "memory", "1.234,56", 2, 0);
    EXPECT_EQ(feature.hwma(), "1234.56");
    EXPECT_EQ(feature.name(), "F1");
    EXPECT_EQ(feature.description(), "memory");
    EXPECT_EQ(feature.qty(), 2u);
    EXPECT_EQ(feature.id(), 0);
    // The comma becomes the decimal point and the trailing mark is dropped; an answer such as "NF"
    // below is kept as it is.
    feature.setHwma("12,50!");
    EXPECT_EQ(feature.hwma(), "12.50");
    feature.setHwma("NF");
    EXPECT_EQ(feature.hwma(), "NF");

    const HwmaFeature fresh("F2");
    EXPECT_EQ(fresh.qty(), 0u);
    EXPECT_EQ(fresh.hwma(), "");
    EXPECT_EQ(fresh.description(), "");
}

// The three texts share one store: a price that grows or shrinks, past
// the length kept in place too, leaves the name and description whole, in
// copies and moved features as well.
TEST(HwmaFeatureTest, ChangingThePriceKeepsNameAndDescription) {
    // Together with the empty name in the list, this moves the price's start to offsets 2, 0 and
    // 40.
    const std::string longName(40, 'N');
    for (const std::string& name : {std::string("F1"), std::string(), longName}) {
        HwmaFeature feature(name, "disk unit", "10.00", 1, 0);
        // The price lengths go from 5 to 19, 0, 2, 2 and 6, so the description has to shift both
        // ways, and an empty price has to leave a place where the next one fits.
        for (const char* price : {"1234567890123456.50", "", "7M", "NF", "99.99Y"}) {
            feature.setHwma(price);
            EXPECT_EQ(feature.hwma(), price) << name;
            EXPECT_EQ(feature.name(), name);
            EXPECT_EQ(feature.description(), "disk unit");
        }
        // The copy is taken before the move, because the moved-from feature is not to be read
        // afterwards.
        const HwmaFeature copy = feature;
        const HwmaFeature moved = std::move(feature);
        for (const HwmaFeature* each : {&copy, &moved}) {
            EXPECT_EQ(each->name(), name);
            EXPECT_EQ(each->hwma(), "99.99Y");
            EXPECT_EQ(each->description(), "disk unit");
            // The Y suffix leaves the amount yearly: 99.99 x (1 x 2) = 199.98.
            EXPECT_DOUBLE_EQ(each->hwmaTotal(2), 199.98);
        }
    }
}

TEST(HwmaFeatureTest, TotalMultipliesThePriceByQuantityAndYears) {
    // An M price is monthly: "10M" is 120 a year, times 2 x 2 gives 480. The answers NF, NA and NO
    // count as 0.
    const struct {
        const char* hwma;
        std::uint32_t qty;
        std::uint32_t years;
        double total;
    } cases[] = {
        {"10M", 2, 2, 480.0},
        {"100", 3, 1, 300.0},
        {"100", 0, 5, 0.0},
        {"NF", 4, 2, 0.0},
        {"NA", 1, 1, 0.0},
        {"NO", 1, 1, 0.0},
        {"7.5", 1, 0, 0.0},
        // The count qty x years wraps at 32 bits: 65536 x 65536 is 0.
        {"1", 65536, 65536, 0.0},
        {"1", 65536, 65537, 65536.0},
    };
    for (const auto& c : cases) {
        const HwmaFeature feature("F", "", c.hwma, c.qty, 0);
        EXPECT_DOUBLE_EQ(feature.hwmaTotal(c.years), c.total) << c.hwma << " " << c.qty;
    }
}

TEST(HwmaFeatureTest, FeatureTextQuotesFieldsThatHoldTheDelimiter) {
    EXPECT_EQ(HwmaFeature("F1", "", "10.00", 2, 0).featureText(), "feature=F1;2;10.00");
    EXPECT_EQ(HwmaFeature("F1", "", "", 0, 0).featureText(), "feature=F1;0;");
    // The largest quantity shows that the number is written unsigned.
    EXPECT_EQ(HwmaFeature("F;1", "", "1;2", 4294967295u, 0).featureText(),
              "feature=\"F;1\";4294967295;\"1;2\"");
}

TEST(HwmaFeatureTest, DumpLineShowsNameDescriptionQuantityAndPrice) {
    // Text already in the string has to stay in front of the appended line.
    std::string dump = "before\n";
    HwmaFeature("F1", "disk unit", "10.00", 2, 0).appendDump(dump);
    EXPECT_EQ(dump, "before\n    Feature:  'F1' description 'disk unit' qty: 2 hwma: 10.00\n");
}

}  // namespace
}  // namespace rovezizi
