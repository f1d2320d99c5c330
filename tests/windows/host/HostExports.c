/*
 * Resolves the four exports of the library and calls them through the stack probes. loadRovezizi
 * must succeed first, since the call wrappers use the stored pointers without testing them.
 * Nothing here frees the library, so those pointers stay usable for later calls. A wrapper turns a
 * moved stack pointer into a failed check but still returns the export's result, which the
 * scenario judges separately.
 */
#include "HostExports.h"

#include <windows.h>

#include "HostCheck.h"

/* The address found by name is the one returned, even when the ordinal disagrees. With both
   missing, only the first check fails, because null equals null. */
static FARPROC findExport(HMODULE library, const char* name, int ordinal) {
    FARPROC byName = GetProcAddress(library, name);
    FARPROC byOrdinal = GetProcAddress(library, MAKEINTRESOURCEA(ordinal));
    CHECK(byName != NULL, "ROVEZIZI.dll exports no %s", name);
    CHECK(byOrdinal == byName, "ordinal %d is not %s", ordinal, name);
    return byName;
}

int loadRovezizi(HostExports* exports, const char* name) {
    /* On 32-bit Windows the number after @ is the size of the arguments in bytes: four of 4 bytes
       give 16, three give 12, five give 20. GetProcAddress matches names exactly, so each spelling
       is tried on its own. */
    static const char* const decorated[] = {"_addHWMA_Prices@16", "addHWMA_Prices@16",
                                            "_containsHWMA_Data@12", "updateWithHWMA_Prices@20"};
    HMODULE library = LoadLibraryA(name);
    size_t i;
    if (!CHECK(library != NULL, "LoadLibraryA(\"%s\") failed: error %lu", name,
               (unsigned long)GetLastError())) {
        return 0;
    }
    exports->addHWMA_Prices =
        AS_FUNCTION(AddPricesFunction, findExport(library, "addHWMA_Prices", 1));
    exports->containsHWMA_Data =
        AS_FUNCTION(ContainsDataFunction, findExport(library, "containsHWMA_Data", 2));
    exports->updateWithHWMA_Prices =
        AS_FUNCTION(UpdateQuoteFunction, findExport(library, "updateWithHWMA_Prices", 3));
    exports->updateWithHWMA_Prices2 =
        AS_FUNCTION(UpdateQuoteFunction, findExport(library, "updateWithHWMA_Prices2", 4));
    CHECK(GetProcAddress(library, MAKEINTRESOURCEA(5)) == NULL, "ROVEZIZI.dll has an ordinal 5");
    for (i = 0; i < sizeof decorated / sizeof decorated[0]; ++i) {
        CHECK(GetProcAddress(library, decorated[i]) == NULL, "ROVEZIZI.dll exports %s",
              decorated[i]);
    }
    /* Only a missing name makes the load fail; a wrong ordinal or an extra export is counted while
       the scenario goes on. */
    return exports->addHWMA_Prices != NULL && exports->containsHWMA_Data != NULL &&
           exports->updateWithHWMA_Prices != NULL && exports->updateWithHWMA_Prices2 != NULL;
}

int callAddPrices(const HostExports* exports, const char* what, const char* config,
                  const char* output, char* errorBuffer, int errorBufferLength) {
    /* A callee that left four 4-byte arguments on a 32-bit stack would give a drift of -16. */
    long drift = 0;
    int result = probedAddPrices(exports->addHWMA_Prices, config, output, errorBuffer,
                                 errorBufferLength, &drift);
    CHECK(drift == 0, "%s: the stack pointer moved by %ld bytes", what, drift);
    return result;
}

int callContainsData(const HostExports* exports, const char* what, const char* config,
                     char* errorBuffer, int errorBufferLength) {
    long drift = 0;
    int result = probedContainsData(exports->containsHWMA_Data, config, errorBuffer,
                                    errorBufferLength, &drift);
    CHECK(drift == 0, "%s: the stack pointer moved by %ld bytes", what, drift);
    return result;
}

/* Takes the pointer itself rather than the HostExports, because two exports share this type and
   the caller picks one. */
int callUpdateQuote(UpdateQuoteFunction function, const char* what, const char* quote,
                    const char* config, const char* output, char* errorBuffer,
                    int errorBufferLength) {
    long drift = 0;
    int result =
        probedUpdateQuote(function, quote, config, output, errorBuffer, errorBufferLength, &drift);
    CHECK(drift == 0, "%s: the stack pointer moved by %ld bytes", what, drift);
    return result;
}
