#include "money/AmountNotation.h"

#include <gtest/gtest.h>

#include <string>

namespace rovezizi {
namespace {

TEST(AmountNotation, FormatsInTheNotation) {
    struct Case {
        double value;
        AmountNotation notation;
        std::string want;
    };
    const Case cases[] = {
        {1234567.891, {".", ",", false}, "1,234,567.89"},
        {1234567.891, {".", ",", true}, "12,34,567.89"},
        {123456789.0, {".", ",", true}, "12,34,56,789.00"},
        {999.5, {".", ",", true}, "999.50"},
        {1234.5, {"", ",", false}, "1,235"},
        {1234567.5,
         {",", "\xE2\x80\xAF", false},
         "1\xE2\x80\xAF"
         "234\xE2\x80\xAF"
         "567,50"},
        {-1234.5, {",", ".", false}, "-1.234,50"},
        {-123456.0, {".", ",", true}, "-1,23,456.00"},
        {6481.1245, {".", ",", false, 3}, "6,481.125"},
        {3703.5, {",", ".", false, 2, true}, "3703,50"},
        {12345.5, {",", ".", false, 2, true}, "12.345,50"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatInNotation(c.value, c.notation), c.want) << c.want;
    }
}

}  // namespace
}  // namespace rovezizi
