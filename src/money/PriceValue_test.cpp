#include "money/PriceValue.h"

#include <gtest/gtest.h>

namespace rovezizi {
namespace {

TEST(PriceValueTest, UnitLettersGiveTheYearlyAmount) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"120", 120.0},   {"120Y", 120.0},        {"120y", 120.0},   {"120A", 120.0},
        {"120a", 120.0},  {"10M", 120.0},         {"10m", 120.0},    {"12.50", 12.5},
        {" 12", 12.0},    {"12.50abc", 12.5},     {"1.5M", 18.0},    {"M10", 120.0},
        {"10MA", 120.0},  {"10AY", 10.0},         {"5YM", 60.0},     {"1M2", 144.0},
        {"", 0.0},        {"Not Available", 0.0}, {"NF", 0.0},       {"NA", 0.0},
        {"NO", 0.0},      {"INF", 0.0},           {"Info", 0.0},     {"1e999", 0.0},
        {"nan", 0.0},     {"0x1F", 0.0},          {"1e308M", 0.0},   {"Y1200.00", 1200.0},
        {"-10M", -120.0}, {"10mm", 120.0},        {"1.5e2Y", 150.0}, {"2e1M", 240.0},
        {"7YAa", 7.0},    {"3My", 36.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(priceValue(c.text), c.value) << "'" << c.text << "'";
    }
}

// The usual texts, a plain decimal with one unit letter or none, are read
// in one pass: to the last bit the double of the full conversion.
TEST(PriceValueTest, UsualTextsGiveTheExactDouble) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"115.50Y", 115.50},
        {"385A", 385.0},
        {"33M", 33.0 * 12.0},
        {"2.5M", 30.0},
        {"2.675y", 2.675},
        {"0.3", 0.3},
        {"5.m", 5.0 * 12.0},
        {"1.2.3Y", 1.2},
        {"12MM", 144.0},
        {"33.33a", 33.33},
        {"9007199254740993", 9007199254740993.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(priceValue(c.text), c.value) << "'" << c.text << "'";
    }
    // what the one-pass reading leaves to the general one
    for (const char* text : {"", "NF", "12,50", " 5", "5YM", "M10", "1e3", "-5", ".5Y"}) {
        double value = -1.0;
        EXPECT_FALSE(plainPriceValue(text, value)) << "'" << text << "'";
        EXPECT_EQ(value, -1.0) << text;
    }
}

}  // namespace
}  // namespace rovezizi
