#include "money/AmountMarks.h"

#include <gtest/gtest.h>

namespace rovezizi {
namespace {

TEST(AmountMarks, PriceAmounts) {
    for (const char* amount : {"1.234,50", "-100,00", "12",
                               "1\xA0"
                               "234,50",
                               "1\xE2\x80\xAF"
                               "234"}) {
        EXPECT_TRUE(isPriceAmount(amount)) << amount;
    }
    // The last word is split in two literals so that its escape ends before
    // the digits.
    for (const char* word : {"No Price", "Not Found", "", "-", ",5", "12a",
                             "1,\xBD"  // NOLINT(bugprone-suspicious-missing-comma)
                             "234.50"}) {
        EXPECT_FALSE(isPriceAmount(word)) << word;
    }
}

}  // namespace
}  // namespace rovezizi
