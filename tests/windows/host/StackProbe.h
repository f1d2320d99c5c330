/* Calls through the configurator's own pointer types for the exports, with
 * the stack pointer read right before and right after the call. */
#ifndef ROVEZIZI_TESTS_WINDOWS_STACKPROBE_H
#define ROVEZIZI_TESTS_WINDOWS_STACKPROBE_H

/* The exports as a configurator declares them: __stdcall, so that the
 * called function removes its arguments from the stack (on 32-bit Windows;
 * 64-bit Windows has one calling convention and ignores the keyword). */
typedef int(__stdcall* AddPricesFunction)(const char* config, const char* output, char* errorBuffer,
                                          int errorBufferLength);
typedef int(__stdcall* ContainsDataFunction)(const char* config, char* errorBuffer,
                                             int errorBufferLength);
typedef int(__stdcall* UpdateQuoteFunction)(const char* quote, const char* config,
                                            const char* output, char* errorBuffer,
                                            int errorBufferLength);

/* Each calls `function` with the arguments, gives its result and stores in
 * *drift how many bytes the stack pointer moved across the call: 0 when the
 * function removes exactly the arguments a __stdcall caller pushed. A
 * function that removes none (the C convention) leaves it lower by the
 * size of the arguments on 32-bit Windows; the stack pointer is put back
 * in either case, so that the caller goes on safely. */
int probedAddPrices(AddPricesFunction function, const char* config, const char* output,
                    char* errorBuffer, int errorBufferLength, long* drift);
int probedContainsData(ContainsDataFunction function, const char* config, char* errorBuffer,
                       int errorBufferLength, long* drift);
int probedUpdateQuote(UpdateQuoteFunction function, const char* quote, const char* config,
                      const char* output, char* errorBuffer, int errorBufferLength, long* drift);

#endif
