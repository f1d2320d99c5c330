/* ROVEZIZI.dll as the configurator finds it: loaded by name, its four
 * exports looked up by name and by ordinal. */
#ifndef ROVEZIZI_TESTS_WINDOWS_HOSTEXPORTS_H
#define ROVEZIZI_TESTS_WINDOWS_HOSTEXPORTS_H

#include "StackProbe.h"

/* An address from GetProcAddress (or any function) as the function pointer
 * type it is meant to be, without the compiler taking the cast for a
 * mistake. */
#define AS_FUNCTION(type, address) ((type)(void (*)(void))(address))

typedef struct HostExports {
    AddPricesFunction addHWMA_Prices;
    ContainsDataFunction containsHWMA_Data;
    UpdateQuoteFunction updateWithHWMA_Prices;
    UpdateQuoteFunction updateWithHWMA_Prices2;
} HostExports;

/* Loads the library `name` with LoadLibraryA ("ROVEZIZI.dll": the standard
 * search, which finds it beside this program) and fills `exports` from the
 * names. Checks that ordinals 1 to 4 give the same addresses, that no fifth
 * ordinal and no decorated name is exported. Gives 1 when all four were
 * found. */
int loadRovezizi(HostExports* exports, const char* name);

/* The calls every scenario makes, through the probe: each checks that the
 * stack pointer came back where it was (`what` names the call in failure
 * messages) and gives the export's result. */
int callAddPrices(const HostExports* exports, const char* what, const char* config,
                  const char* output, char* errorBuffer, int errorBufferLength);
int callContainsData(const HostExports* exports, const char* what, const char* config,
                     char* errorBuffer, int errorBufferLength);
int callUpdateQuote(UpdateQuoteFunction function, const char* what, const char* quote,
                    const char* config, const char* output, char* errorBuffer,
                    int errorBufferLength);

#endif
