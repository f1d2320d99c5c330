#ifndef ROVEZIZI_BENCH_LOOKUPTIMING_H
#define ROVEZIZI_BENCH_LOOKUPTIMING_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace rovezizi::bench {

// The time of one answer of the stand-in pricing library's catalogue.
struct LookupTimes {
    std::size_t rows = 0;
    double productNanoseconds = 0.0;      // one product price call
    double featureListNanoseconds = 0.0;  // one feature price call for a whole machine
};

// Reads the catalogue `catalogueName` (generated with `seed`, `machines`
// machines of `features` features each) and times `calls` product price
// calls and as many feature price calls, each for a machine drawn at random
// from all of them. Gives false with the reason in `problem` when the
// catalogue cannot be read or a call does not give the catalogue's answer.
bool timeLookups(const std::string& catalogueName, std::uint64_t seed, std::size_t machines,
                 std::size_t features, std::size_t calls, LookupTimes& times,
                 std::string& problem);

}  // namespace rovezizi::bench

#endif
