#ifndef ROVEZIZI_PLATFORM_PROCESSCLOCK_H
#define ROVEZIZI_PLATFORM_PROCESSCLOCK_H

#include <cstdint>

namespace rovezizi {

// A reading of the processor clock of the process, in clock ticks.
std::uint32_t processorClock();

// Seconds between two readings. The readings are subtracted as unsigned
// 32-bit values, so a clock that wrapped once in between still gives the
// right figure.
double clockSecondsBetween(std::uint32_t earlier, std::uint32_t later);

}  // namespace rovezizi

#endif
