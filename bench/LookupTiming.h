#ifndef ROVEZIZI_BENCH_LOOKUPTIMING_H
#define ROVEZIZI_BENCH_LOOKUPTIMING_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace rovezizi::bench {

// The time of one answer of the stand-in pricing library's catalogue, in
// nanoseconds: a product price call and a feature price call for a whole
// machine, each asked for the same few machines over and over (the work of
// the lookup itself, in the cache) and for machines drawn from the whole
// catalogue (with the memory latency of a table larger than the cache).
struct LookupTimes {
    std::size_t rows = 0;
    double productWarm = 0.0;
    double featureListWarm = 0.0;
    double productCold = 0.0;
    double featureListCold = 0.0;
};

// Reads the catalogue `catalogueName` (generated with `seed`, `machines`
// machines of `features` features each) and times `calls` calls of each
// kind and way. Gives false with the reason in `problem` when the catalogue
// cannot be read or a call does not give the catalogue's answer.
bool timeLookups(const std::string& catalogueName, std::uint64_t seed, std::size_t machines,
                 std::size_t features, std::size_t calls, LookupTimes& times, std::string& problem);

}  // namespace rovezizi::bench

#endif
