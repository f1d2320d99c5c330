/*
 * Runs the recognisers of system headings and service starts over tables of single lines, setting
 * matches beside near misses that differ in case, word position or word count.
 */
#include "quote/QuoteLineKinds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace rovezizi {
namespace {

TEST(QuoteLineKinds, SystemHeadings) {
    struct Case {
        std::string line;
        std::uint32_t number;
        bool detail;
    };
    // At 429496729 a further digit 5 still fits and gives 4294967295, while a 6 would overflow and
    // saturates to that same value. Leading zeros add nothing, so a long word 2 can still be 12. A
    // heading numbered 0 reads like no heading and is therefore no detail heading either.
    const Case cases[] = {
        {"System 2 Price Summary", 2, false},
        {"System 2 Hardware Configuration", 2, true},
        {"  System\t7  Price  Summary  ", 7, false},
        {"System 1 Summary", 0, false},  // three words only
        {"System 01 x y", 1, true},
        {"System 0 x y", 0, false},
        {"System 1a x y", 0, false},
        {"System +1 x y", 0, false},
        {"system 1 x y", 0, false},
        {"Systems 1 x y", 0, false},
        {"System 3 Price summary", 3, true},  // only "Summary" marks a summary
        {"System 4294967295 x y", 4294967295u, true},
        {"System 4294967296 x y", 4294967295u, true},
        {"System 000000000000000000012 x y", 12, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(systemHeadingNumber(c.line), c.number) << c.line;
        EXPECT_EQ(isDetailHeading(c.line), c.detail) << c.line;
    }
}

TEST(QuoteLineKinds, ServiceStart) {
    struct Case {
        std::string line;
        bool start;
    };
    // The pair counts only as words 1 and 2 or words 4 and 5; the rows starting with a b put it at
    // 3 and 4, or at 5 and 6.
    const Case cases[] = {
        {"Initial Service Products", true},
        {"  Initial   Service", true},
        {"0001 Group total Initial Service Products", true},
        {"a b Initial Service", false},
        {"a b c d Initial Service", false},
        {"Initial Services", false},
        {"initial service", false},
        {"Initial", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isServiceStart(c.line), c.start) << c.line;
}

}  // namespace
}  // namespace rovezizi
