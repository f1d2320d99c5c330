/*
 * ROVEZIZI: hardware maintenance (HWMA) and warranty-period service (WSU)
 * pricing for configuration report files and their text quotes.
 *
 * Every function runs one complete job on the files it is given and returns
 * a 32-bit result: -1 means failure, and then the error text is copied into
 * the caller's buffer (at most length - 1 characters and a terminating zero;
 * a null buffer or a length of 0 or less receives nothing). Results of 0 and
 * above are successes; the buffer is then left untouched.
 *
 * The functions may be called from several threads at once: the jobs of one
 * process take turns, each running whole while the others wait.
 */
#ifndef ROVEZIZI_H
#define ROVEZIZI_H

/* The version of this header and of the library it comes with. The major
 * number changes only when a function, its ordinal, its calling convention
 * or a file format changes in a way that an existing host would notice
 * (CHANGELOG.md states the policy). The build takes its version from here. */
#define ROVEZIZI_VERSION_MAJOR 1
#define ROVEZIZI_VERSION_MINOR 0
#define ROVEZIZI_VERSION_PATCH 0
#define ROVEZIZI_VERSION "1.0.0"

/* The calling convention of the four functions (and of the pricing
 * library's entry points that ROVEZIZI calls): __stdcall on 32-bit Windows,
 * the platform's only convention elsewhere. */
#if defined(_WIN32) && !defined(_WIN64)
#define ROVEZIZI_CALL __stdcall
#else
#define ROVEZIZI_CALL
#endif

#if defined(_WIN32)
#if defined(ROVEZIZI_BUILDING)
#define ROVEZIZI_API /* exported by ROVEZIZI.def, under plain names */
#else
#define ROVEZIZI_API __declspec(dllimport)
#endif
#elif defined(ROVEZIZI_BUILDING)
#define ROVEZIZI_API __attribute__((visibility("default")))
#else
#define ROVEZIZI_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Copies the configuration report file `config` and adds a currency text
 * record and priced product text records. `output` null, empty or naming
 * `config` itself: the priced copy replaces `config`. Result: the number of
 * products priced (0 allowed), or -1. */
ROVEZIZI_API int ROVEZIZI_CALL addHWMA_Prices(const char* config, const char* output,
                                              char* errorBuffer, int errorBufferLength);

/* Answers whether `config` may carry maintenance prices: 1 when it is
 * eligible and its products belong to exactly one system, 0 when not, -1
 * when the file cannot be read. */
ROVEZIZI_API int ROVEZIZI_CALL containsHWMA_Data(const char* config, char* errorBuffer,
                                                 int errorBufferLength);

/* Writes the maintenance prices of the priced configuration `priced` (the
 * output of addHWMA_Prices) into the text quote `quote`. `output` null, empty
 * or naming `quote` itself: the new quote replaces `quote`. Result: the
 * number of systems written into the quote (never 0), or -1. */
ROVEZIZI_API int ROVEZIZI_CALL updateWithHWMA_Prices2(const char* quote, const char* priced,
                                                      const char* output, char* errorBuffer,
                                                      int errorBufferLength);

/* Both jobs in one call: prices `config` into the file named `config`
 * followed by "$$$" (left on disk), then updates `quote` from it as
 * updateWithHWMA_Prices2 does. `config` itself is never changed. */
ROVEZIZI_API int ROVEZIZI_CALL updateWithHWMA_Prices(const char* quote, const char* config,
                                                     const char* output, char* errorBuffer,
                                                     int errorBufferLength);

#ifdef __cplusplus
}
#endif

#endif /* ROVEZIZI_H */
