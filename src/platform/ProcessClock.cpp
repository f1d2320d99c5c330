/*
 * Cuts std::clock() to 32 bits and turns the wrapping difference of two such readings into seconds
 * of processor time.
 */
#include "platform/ProcessClock.h"

#include <ctime>

namespace rovezizi {

std::uint32_t processorClock() {
    return static_cast<std::uint32_t>(std::clock());
}

double clockSecondsBetween(std::uint32_t earlier, std::uint32_t later) {
    const std::uint32_t ticks = later - earlier;
    return static_cast<double>(ticks) / static_cast<double>(CLOCKS_PER_SEC);
}

}  // namespace rovezizi
