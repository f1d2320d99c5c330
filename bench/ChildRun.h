#ifndef ROVEZIZI_BENCH_CHILDRUN_H
#define ROVEZIZI_BENCH_CHILDRUN_H

#include <string>
#include <vector>

namespace rovezizi::bench {

// What one run of a program cost.
struct ChildCost {
    double seconds = 0.0;  // wall-clock time from start to exit
    long peakKiB = 0;      // the child's peak resident memory (ru_maxrss)
    int exitStatus = -1;   // 0..255, or -1 when it did not exit normally
};

// Runs `argv` (argv[0] a path) with the environment of this process plus
// `environment` ("NAME=value" entries, replacing those of the same name),
// its standard output and error into `outputFile`, and waits for it. Gives
// false with the reason in `problem` when it could not be started.
bool runChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
              const std::string& outputFile, ChildCost& cost, std::string& problem);

}  // namespace rovezizi::bench

#endif
