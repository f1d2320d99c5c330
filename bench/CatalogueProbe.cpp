// rovezizi-bench-catalogue: loads the stand-in pricing library and asks it
// for one currency, which makes it read its whole catalogue (the file that
// HWMA_XQR_PRICES names): the cost of reading a catalogue, measured by the
// macro benchmark against reading the file's lines.
#include <cstdio>

#include "platform/DynamicLibrary.h"
#include "rovezizi.h"

namespace {

using CurrencySymbols = int(ROVEZIZI_CALL*)(const char*, const char*, char*, char*, char*);

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: rovezizi-bench-catalogue PATH-OF-HWMA_XQR_APIS\n", stderr);
        return 2;
    }
    rovezizi::LibraryHandle library = rovezizi::loadLibrary(argv[1]);
    const auto currencySymbols = reinterpret_cast<CurrencySymbols>(
        library == nullptr ? nullptr : rovezizi::findSymbol(library, "getCurrencySymbols"));
    if (currencySymbols == nullptr) {
        std::fprintf(stderr, "rovezizi-bench-catalogue: cannot load %s\n", argv[1]);
        return 2;
    }
    char currency[10];
    char thousand[10];
    char decimal[80];
    const int result = currencySymbols("DE", "DE", currency, thousand, decimal);
    if (result < 0) {
        std::fputs("rovezizi-bench-catalogue: the catalogue gave no currency\n", stderr);
        return 1;
    }
    std::printf("%d %s %s %s\n", result, currency, thousand, decimal);
    return 0;
}
