/*
 * Checks tick differences against known seconds, with and without a wrap.
 */
#include "platform/ProcessClock.h"

#include <ctime>

#include "TestSupport.h"

namespace rovezizi {
namespace {

TEST(ProcessClock, ConvertsTicksToSecondsAcrossAWrap) {
    const auto perSecond = static_cast<std::uint32_t>(CLOCKS_PER_SEC);
    EXPECT_DOUBLE_EQ(clockSecondsBetween(0, perSecond), 1.0);
    // One tick leads from 0xFFFFFFFF to 0, so the later reading lies perSecond / 2 ticks ahead.
    EXPECT_DOUBLE_EQ(clockSecondsBetween(0xFFFFFFFFu, perSecond / 2 - 1), 0.5);
}

}  // namespace
}  // namespace rovezizi
