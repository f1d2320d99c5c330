/*
 * Runs findLineAmount and isDetailAmount together on whole quote lines, so a case can fail through
 * a change in either one. The lines that are prices come first, followed by near misses such as
 * dates, codes, quantities, percentages and weights.
 */
#include "quote/DetailAmount.h"

#include <gtest/gtest.h>

#include <string>

namespace rovezizi {
namespace {

TEST(DetailAmount, PricesAtTheEndOfALineOnly) {
    struct Case {
        std::string line;
        bool price;
    };
    // Similar lines can fail for different reasons. In "12.50 EUR within 3 days" the last digit is
    // the 3, so the amount found is a bare integer without marks; in "12.50 EUR by road" it is
    // 12.50, refused because words follow the currency. The yen literal is split because a hex
    // escape would otherwise swallow the digits after it.
    const Case cases[] = {
        {"0100     Installation and start-up          1.250,00 EUR", true},
        {"0100     Installation and start-up          EUR 1.250,00", true},
        {"0100     Installation and start-up          \xC2\xA5"
         "1,234,567",
         true},
        {"0100     Installation and start-up          -12.50", true},
        {"0100     Installation and start-up          12.500,125", true},
        {"Quote:  2026-0042      Valid until: 31.01.2027", false},
        {"Delivered by   2027-01-31", false},
        {"Delivered by   31/01/2027", false},
        {"Start at       12:30", false},
        {"4711     K2B    Warehouse control server     4711-K2B", false},
        {"Part           A12.50B", false},
        {"         1001   Memory extension 64 GB            2", false},
        {"         1001   Memory extension                  1.000", false},
        {"Discount rate                                 12.50 %", false},
        {"Discount rate                                 12.50%", false},
        {"Weight                                        12.5 kg", false},
        {"Weight                                        12.5000", false},
        {"Delivery       12.50 EUR within 3 days", false},
        {"Delivery       12.50 EUR by road", false},
        {"0100     Installation and start-up          N/C", false},
    };
    for (const Case& c : cases) {
        // The amount holds offsets into the line it was found in, so both calls must get the same
        // text.
        EXPECT_EQ(isDetailAmount(c.line, findLineAmount(c.line)), c.price) << c.line;
    }
}

}  // namespace
}  // namespace rovezizi
