/* A small host of ROVEZIZI: prices a configuration report file and carries
 * the prices into its text quote in one call, the way a configurator does.
 *
 *   host QUOTE CONFIG OUTPUT
 *
 * Built with the CMake project beside it, against the ROVEZIZI package:
 *   cmake -S . -B build -DCMAKE_PREFIX_PATH=/path/to/package
 *   cmake --build build
 * Exit status 0 when the quote was priced, 1 when the job failed, 2 for a
 * wrong call. */
#include <stdio.h>

#include "rovezizi.h"

int main(int argc, char** argv) {
    char error[1024];
    int result;
    if (argc != 4) {
        fprintf(stderr, "usage: %s QUOTE CONFIG OUTPUT\n", argv[0]);
        return 2;
    }
    printf("ROVEZIZI %s\n", ROVEZIZI_VERSION);
    result = updateWithHWMA_Prices(argv[1], argv[2], argv[3], error, (int)sizeof error);
    if (result < 0) {
        fprintf(stderr, "maintenance prices failed: %s\n", error);
        return 1;
    }
    printf("%d system%s priced into %s\n", result, result == 1 ? "" : "s", argv[3]);
    return 0;
}
