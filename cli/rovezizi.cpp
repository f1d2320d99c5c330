// rovezizi: the command-line host. It loads the ROVEZIZI library at run time,
// as the configurator does, calls one export and tells what the result means.
#include "rovezizi.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "ConfigInspection.h"
#include "platform/DynamicLibrary.h"

namespace {

// The exports as the public header declares them; found at run time.
using AddPrices = decltype(&addHWMA_Prices);
using ContainsData = decltype(&containsHWMA_Data);
using UpdateQuote = decltype(&updateWithHWMA_Prices2);

constexpr int kUsageError = 2;
constexpr int kErrorBufferSize = 4096;

const char* const kUsage =
    "usage: rovezizi [--library PATH] check   CONFIG\n"
    "       rovezizi [--library PATH] add     CONFIG [OUTPUT]\n"
    "       rovezizi [--library PATH] update  QUOTE PRICED [OUTPUT]\n"
    "       rovezizi [--library PATH] price   QUOTE CONFIG [OUTPUT]\n"
    "       rovezizi inspect CONFIG\n"
    "       rovezizi --help | --version\n";

const char* const kHelp =
    "\n"
    "Adds hardware maintenance (HWMA) and warranty-period service (WSU) prices to a\n"
    "configuration report file and carries them into the order's text quote.\n"
    "\n"
    "  check CONFIG                 may CONFIG carry maintenance prices?\n"
    "  add CONFIG [OUTPUT]          price CONFIG into OUTPUT (without OUTPUT: in place)\n"
    "  update QUOTE PRICED [OUTPUT] write the prices of the priced configuration PRICED\n"
    "                               into QUOTE, or into OUTPUT\n"
    "  price QUOTE CONFIG [OUTPUT]  both in one call; the priced configuration is\n"
    "                               left as CONFIG$$$\n"
    "  inspect CONFIG               list every record of CONFIG with its fields and\n"
    "                               what the add job does with it (loads no library)\n"
    "  --library PATH               the ROVEZIZI library to load (default: the one\n"
    "                               beside this program, then the standard search)\n"
    "\n"
    "Exit status: 0 success, 1 the job failed (the reason on standard error),\n"
    "2 wrong usage or the library cannot be loaded.\n";

int usage() {
    std::fputs(kUsage, stderr);
    return kUsageError;
}

std::string folderOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

// The library named on the command line, else the one beside this program,
// else whatever the standard search finds.
rovezizi::LibraryHandle loadRovezizi(const char* named, std::string& tried) {
    if (named != nullptr) {
        tried = named;
        return rovezizi::loadLibrary(named);
    }
    const std::string beside =
        folderOf(rovezizi::modulePathOf(reinterpret_cast<const void*>(&usage))) + "ROVEZIZI";
    tried = beside;
    if (rovezizi::LibraryHandle library = rovezizi::loadLibrary(beside.c_str())) return library;
    tried += " and ROVEZIZI by the standard search";
    return rovezizi::loadLibrary("ROVEZIZI");
}

template <typename Function>
Function exportOf(rovezizi::LibraryHandle library, const char* name) {
    return reinterpret_cast<Function>(rovezizi::findSymbol(library, name));
}

int failed(const char* errorText) {
    std::fprintf(stderr, "rovezizi: %s\n", errorText);
    return 1;
}

const char* orInPlace(const std::vector<const char*>& files, std::size_t index) {
    return files.size() > index ? files[index] : nullptr;
}

int runCheck(rovezizi::LibraryHandle library, const std::vector<const char*>& files) {
    const auto check = exportOf<ContainsData>(library, "containsHWMA_Data");
    if (check == nullptr) return failed("the library has no export containsHWMA_Data");
    char error[kErrorBufferSize] = {0};
    const int result = check(files[0], error, kErrorBufferSize);
    if (result < 0) return failed(error);
    if (result == 1) {
        std::printf("%s: eligible for maintenance prices (1)\n", files[0]);
    } else {
        std::printf(
            "%s: not eligible for maintenance prices (0): a country without maintenance\n"
            "prices, an upgrade section, products in several systems or no products at all;\n"
            "the log tells which\n",
            files[0]);
    }
    return 0;
}

int runAdd(rovezizi::LibraryHandle library, const std::vector<const char*>& files) {
    const auto add = exportOf<AddPrices>(library, "addHWMA_Prices");
    if (add == nullptr) return failed("the library has no export addHWMA_Prices");
    const char* output = orInPlace(files, 1);
    char error[kErrorBufferSize] = {0};
    const int result = add(files[0], output, error, kErrorBufferSize);
    if (result < 0) return failed(error);
    const bool inPlace = output == nullptr || *output == '\0';
    std::printf("%d product%s priced; priced copy written to %s\n", result, result == 1 ? "" : "s",
                inPlace ? files[0] : output);
    return 0;
}

int runInspect(const char* fileName) {
    std::string error;
    const bool inspected = rovezizi::inspectConfiguration(fileName, std::cout, error);
    std::cout.flush();
    if (!inspected) return failed(error.c_str());
    return std::cout.good() ? 0 : failed("cannot write to standard output");
}

int runUpdate(rovezizi::LibraryHandle library, const std::vector<const char*>& files,
              const char* exportName) {
    const auto update = exportOf<UpdateQuote>(library, exportName);
    if (update == nullptr)
        return failed((std::string("the library has no export ") + exportName).c_str());
    const char* output = orInPlace(files, 2);
    char error[kErrorBufferSize] = {0};
    const int result = update(files[0], files[1], output, error, kErrorBufferSize);
    if (result < 0) return failed(error);
    const bool inPlace = output == nullptr || *output == '\0';
    std::printf("%d system%s priced in the quote; written to %s\n", result, result == 1 ? "" : "s",
                inPlace ? files[0] : output);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* libraryName = nullptr;
    int next = 1;
    if (next < argc && std::strcmp(argv[next], "--help") == 0) {
        std::fputs(kUsage, stdout);
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (next < argc && std::strcmp(argv[next], "--version") == 0) {
        std::printf("rovezizi %s\n", ROVEZIZI_VERSION);
        return 0;
    }
    if (next + 1 < argc && std::strcmp(argv[next], "--library") == 0) {
        libraryName = argv[next + 1];
        next += 2;
    }
    if (next >= argc) return usage();
    const std::string command = argv[next++];
    const std::vector<const char*> files(argv + next, argv + argc);

    struct Command {
        const char* name;
        std::size_t minFiles;
        std::size_t maxFiles;
    };
    static const Command commands[] = {
        {"check", 1, 1}, {"add", 1, 2}, {"update", 2, 3}, {"price", 2, 3}, {"inspect", 1, 1}};
    const Command* chosen = nullptr;
    for (const Command& c : commands) {
        if (command == c.name) chosen = &c;
    }
    if (chosen == nullptr || files.size() < chosen->minFiles || files.size() > chosen->maxFiles) {
        return usage();
    }
    if (command == "inspect") return runInspect(files[0]);

    std::string tried;
    rovezizi::LibraryHandle library = loadRovezizi(libraryName, tried);
    if (library == nullptr) {
        std::fprintf(stderr, "rovezizi: cannot load the ROVEZIZI library (tried %s; error %lu)\n",
                     tried.c_str(), rovezizi::lastLibraryError());
        return kUsageError;
    }
    if (command == "check") return runCheck(library, files);
    if (command == "add") return runAdd(library, files);
    if (command == "update") return runUpdate(library, files, "updateWithHWMA_Prices2");
    return runUpdate(library, files, "updateWithHWMA_Prices");
}
