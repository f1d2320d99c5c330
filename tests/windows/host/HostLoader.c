/* The pricing library from the host's side: ROVEZIZI.dll loads
 * HWMA_XQR_APIS.dll by the standard search, which looks beside the
 * program. These scenarios run from folders that lack it, hold a wrong file
 * under its name, or hold it beside ROVEZIZI.dll in a folder of its own. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "HostCheck.h"
#include "HostExports.h"
#include "HostScenarios.h"

enum { kBufferSize = 256 };

static const char* const kFixtures[] = {"order.rpt", "quote.txt", "single-system.rpt", NULL};

static void expectAddPricesFails(const HostExports* exports, const char* situation,
                                 const char* text) {
    char buffer[kBufferSize] = {0};
    const int result =
        callAddPrices(exports, "addHWMA_Prices", "order.rpt", "priced.rpt", buffer, kBufferSize);
    CHECK(result == -1, "%s: addHWMA_Prices gave %d", situation, result);
    CHECK(strcmp(buffer, text) == 0, "%s: error text '%s', not '%s'", situation, buffer, text);
}

void runPricingLibraryAbsent(const char* argument) {
    static const char notALibrary[] = "this file is not a library\r\n";
    char besideProgram[MAX_PATH];
    char buffer[kBufferSize] = {0};
    HostExports exports;
    int result;
    (void)argument;
    snprintf(besideProgram, sizeof besideProgram, "%sHWMA_XQR_APIS.dll", programFolder());
    DeleteFileA(besideProgram);
    if (!loadRovezizi(&exports, "ROVEZIZI.dll") || !enterWorkFolder(kFixtures)) return;

    /* 126: ERROR_MOD_NOT_FOUND. */
    expectAddPricesFails(&exports, "no pricing library",
                         "Unable to load DLL 'HWMA_XQR_APIS'! GetLastError returned '126'.");
    result = callUpdateQuote(exports.updateWithHWMA_Prices, "updateWithHWMA_Prices", "quote.txt",
                             "order.rpt", "new.txt", buffer, kBufferSize);
    CHECK(result == -1 && strcmp(buffer,
                                 "Unable to load DLL 'HWMA_XQR_APIS'! GetLastError "
                                 "returned '126'.") == 0,
          "no pricing library: updateWithHWMA_Prices gave %d, '%s'", result, buffer);
    CHECK(!fileExists("new.txt"), "no pricing library: a quote was written");
    /* The check needs no pricing library. */
    result = callContainsData(&exports, "containsHWMA_Data", "single-system.rpt", NULL, 0);
    CHECK(result == 1, "no pricing library: containsHWMA_Data gave %d", result);

    /* 193: ERROR_BAD_EXE_FORMAT. A failed load is tried again at the next job. */
    if (CHECK(writeWholeFile(besideProgram, notALibrary, strlen(notALibrary)), "cannot write %s",
              besideProgram)) {
        expectAddPricesFails(&exports, "a pricing library that is no library",
                             "Unable to load DLL 'HWMA_XQR_APIS'! GetLastError returned '193'.");
        DeleteFileA(besideProgram);
    }
    leaveWorkFolder();
}

void runPricingLibraryForeign(const char* argument) {
    HostExports exports;
    (void)argument;
    if (!loadRovezizi(&exports, "ROVEZIZI.dll") || !enterWorkFolder(kFixtures)) return;
    /* Beside this program, HWMA_XQR_APIS.dll is a library without the
     * pricing entry points; the first one the job needs is the currency's. */
    expectAddPricesFails(&exports, "a library without the entry points",
                         "Unable to load function 'getCurrencySymbols' from DLL 'HWMA_XQR_APIS'!");
    leaveWorkFolder();
}

void runPricingLibraryBesidePlugin(const char* argument) {
    char plugin[MAX_PATH];
    HostExports exports;
    (void)argument;
    snprintf(plugin, sizeof plugin, "%splugin\\ROVEZIZI.dll", programFolder());
    if (!loadRovezizi(&exports, plugin) || !enterWorkFolder(kFixtures)) return;
    /* The pricing library and its catalogue lie beside ROVEZIZI.dll, not
     * beside this program: the standard search looks beside the program. */
    expectAddPricesFails(&exports, "the pricing library beside ROVEZIZI.dll only",
                         "Unable to load DLL 'HWMA_XQR_APIS'! GetLastError returned '126'.");
    leaveWorkFolder();
}
