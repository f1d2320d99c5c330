#include "model/GroupQuantity.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace rovezizi {
namespace {

TEST(GroupQuantityTest, ReadsTheQuantityAfterTheGroupName) {
    const struct {
        const char* text;
        std::uint32_t quantity;
    } cases[] = {
        {"GROUP002003ABC0012", 2},
        {"GROUP005003ABC0037 trailing", 7},
        {"GROUP002010Rack frame003125", 125},
        {"GROUP002003ABC003  9", 9},
        {"GROUP002001X0012", 2},
        {"GROUP001003ABC0012", 0},  // count not above 1
        {"GROUP-02003ABC0012", 0},  // a negative count
        {"GROUP  2003ABC0012", 2},  // leading blanks of a number
        {"GROUP002000", 0},         // name length 0
        {"GROUP002003ABC000", 0},   // quantity width 0
        {"GROUP002003ABC", 0},      // width past the end reads blank
        {"GROUP002003ABC002", 0},   // quantity past the end
        {"GROUP002003ABC0051", 1},  // quantity partly past the end
        {"GROUP002", 0},
        {"GROUP", 0},
        {"GROU", 0},
        {"group002003ABC0012", 0},
        {" GROUP002003ABC0012", 0},
        {"", 0},
        // A name length that does not read as three digits, or reads huge.
        {"GROUP002-01ABC0012", 0},
        {"GROUP002999ABC0012", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(groupQuantity(c.text), c.quantity) << "'" << c.text << "'";
    }
}

}  // namespace
}  // namespace rovezizi
