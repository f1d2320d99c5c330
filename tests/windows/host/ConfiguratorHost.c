/* The configurator host: a plain C Windows program that loads ROVEZIZI.dll
 * and calls it the way the configurator does. It runs the one scenario named
 * on its command line and exits with 0 when every check of it held.
 * Usage: configurator_host SCENARIO [ARGUMENT] */
#include <stdio.h>
#include <string.h>

#include "HostCheck.h"
#include "HostScenarios.h"

int main(int argc, char** argv) {
    static const struct {
        const char* name;
        void (*run)(const char* argument);
    } scenarios[] = {
        {"calls", runCalls},
        {"logging", runLogging},
        {"pricing-library-absent", runPricingLibraryAbsent},
        {"pricing-library-foreign", runPricingLibraryForeign},
        {"pricing-library-beside-plugin", runPricingLibraryBesidePlugin},
        {"versions", runVersions},
    };
    size_t i;
    if (argc < 2) {
        fprintf(stderr, "usage: configurator_host SCENARIO [ARGUMENT]\n");
        return 2;
    }
    for (i = 0; i < sizeof scenarios / sizeof scenarios[0]; ++i) {
        if (strcmp(argv[1], scenarios[i].name) != 0) continue;
        scenarios[i].run(argc > 2 ? argv[2] : NULL);
        printf("%s: %d failed checks\n", argv[1], hostFailures());
        return hostFailures() == 0 ? 0 : 1;
    }
    fprintf(stderr, "configurator_host: no scenario %s\n", argv[1]);
    return 2;
}
