// rovezizi-bench-measure: runs one program and writes what it cost: its
// wall-clock time, its peak resident memory and its exit status. The macro
// benchmark starts every job and baseline through it, because a child
// started directly by a process reports at least that process's own peak
// memory: this program stays small, so the figure is the child's own.
#include <cstdio>
#include <string>
#include <vector>

#include "ChildRun.h"

int main(int argc, char** argv) {
    if (argc < 5 || std::string(argv[3]) != "--") {
        std::fputs(
            "usage: rovezizi-bench-measure OUTPUT-FILE COST-FILE -- PROGRAM [ARGUMENTS...]\n",
            stderr);
        return 2;
    }
    const std::vector<std::string> command(argv + 4, argv + argc);
    rovezizi::bench::ChildCost cost;
    std::string problem;
    if (!rovezizi::bench::runChild(command, {}, argv[1], cost, problem)) {
        std::fprintf(stderr, "rovezizi-bench-measure: %s\n", problem.c_str());
        return 1;
    }
    std::FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr ||
        std::fprintf(out, "%.6f %ld %d\n", cost.seconds, cost.peakKiB, cost.exitStatus) < 0 ||
        std::fclose(out) != 0) {
        std::fprintf(stderr, "rovezizi-bench-measure: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
