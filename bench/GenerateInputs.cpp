// rovezizi-bench-generate: writes a large valid order from a seed: a
// configuration report file, its text quote and a price catalogue that
// prices it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "InputGenerator.h"

namespace {

const char* const kUsage =
    "usage: rovezizi-bench-generate --out FOLDER [--seed S] [--systems N] [--products P]\n"
    "           [--features F] [--filler K | --records R] [--machines M]\n"
    "\n"
    "Writes FOLDER/config.rpt (N systems, each a machine of F features, P priced product\n"
    "records and K filler records, or filler up to R lines in all), FOLDER/quote.txt (its\n"
    "text quote) and FOLDER/prices.csv (a catalogue of M machine type-models; default one\n"
    "per system, at most 1000). The same options give the same files.\n";

// Text without a leading number leaves `end` at its start, and a tail as in "12k" leaves `end`
// before the "k"; both are refused, with `value` untouched.
bool parseCount(const char* text, std::uint64_t& value) {
    char* end = nullptr;
    const unsigned long long parsed = std::strtoull(text, &end, 10);
    if (end == text || *end != '\0') return false;
    value = parsed;
    return true;
}

}  // namespace

// Exit status 2 stands for a wrong command line and 1 for files that could not be generated.
// Settings without an option on the command line keep the defaults of GeneratorSettings.
int main(int argc, char** argv) {
    rovezizi::bench::GeneratorSettings settings;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // Options other than --help take a value, so an option in last place is an error.
        if (i + 1 >= argc) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        const char* argument = argv[++i];
        std::uint64_t value = 0;
        if (option == "--out") {
            folder = argument;
            // The folder is taken before the number check below, which a path would fail.
            continue;
        }
        if (!parseCount(argument, value)) {
            std::fprintf(stderr, "rovezizi-bench-generate: %s needs a whole number, not '%s'\n",
                         option.c_str(), argument);
            return 2;
        }
        if (option == "--seed") {
            settings.seed = value;
        } else if (option == "--systems") {
            settings.systems = value;
        } else if (option == "--products") {
            settings.productsPerSystem = value;
        } else if (option == "--features") {
            settings.featuresPerMachine = value;
        } else if (option == "--filler") {
            settings.fillerPerSystem = value;
        } else if (option == "--records") {
            // A total other than 0 decides the filler whatever --filler says, in either order of
            // the two options.
            settings.records = value;
        } else if (option == "--machines") {
            // 0 asks for the default pool, as if the option had not been given.
            settings.machines = value;
        } else {
            // An unknown option gets here only when its argument is a number; otherwise the
            // message about whole numbers comes first.
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    // This catches a missing --out as well as an empty one.
    if (folder.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    rovezizi::bench::GeneratedCounts counts;
    std::string problem;
    // The output streams create files but no folders, so the folder must exist already.
    if (!rovezizi::bench::generateInputs(settings, folder + "/config.rpt", folder + "/quote.txt",
                                         folder + "/prices.csv", counts, problem)) {
        std::fprintf(stderr, "rovezizi-bench-generate: %s\n", problem.c_str());
        return 1;
    }
    std::printf(
        "%s: %zu records, %zu priced products; quote.txt: %zu lines; prices.csv: %zu rows\n",
        (folder + "/config.rpt").c_str(), counts.records, counts.pricedProducts, counts.quoteLines,
        counts.catalogueRows);
    return 0;
}
