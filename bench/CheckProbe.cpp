// rovezizi-bench-check: loads the ROVEZIZI library and calls the eligibility
// check's export once on a configuration, as the configurator does, and
// prints its result: the cost of the export itself, without the host
// program's explanation of the answer, measured by the macro benchmark
// against reading the file's lines.
#include <cstdio>

#include "platform/DynamicLibrary.h"
#include "rovezizi.h"

namespace {

using ContainsData = decltype(&containsHWMA_Data);

constexpr int kErrorBufferSize = 4096;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: rovezizi-bench-check PATH-OF-ROVEZIZI CONFIG\n", stderr);
        return 2;
    }
    rovezizi::LibraryHandle library = rovezizi::loadLibrary(argv[1]);
    const auto check = reinterpret_cast<ContainsData>(
        library == nullptr ? nullptr : rovezizi::findSymbol(library, "containsHWMA_Data"));
    if (check == nullptr) {
        std::fprintf(stderr, "rovezizi-bench-check: cannot load %s\n", argv[1]);
        return 2;
    }
    char error[kErrorBufferSize] = {0};
    const int result = check(argv[2], error, kErrorBufferSize);
    if (result < 0) {
        std::fprintf(stderr, "rovezizi-bench-check: %s\n", error);
        return 1;
    }
    std::printf("%d\n", result);
    return 0;
}
