/* The exports as the configurator calls them: found by name and by ordinal,
 * called through __stdcall pointers, with error buffers of every kind, on
 * the example order and its quote. */
#include <stdio.h>
#include <string.h>

#include "HostCheck.h"
#include "HostExports.h"
#include "HostScenarios.h"

/* Checks the exports from the stack upwards: first the probe that measures stack drift, then error
   texts, rejected names and finally whole jobs on files. runCalls loads the library and enters the
   work folder before the groups that need them. Buffers are filled with a known byte before a
   call, so that what a job wrote, or left alone, can be told byte by byte. The jobs at the end
   build on each other's files and must keep their order. */
enum { kBufferSize = 64 };
static const char kFill = '#';

/* Leaves no terminating zero, so the buffer is not a C string until a job has written one. */
static void fill(char* buffer) {
    memset(buffer, kFill, kBufferSize);
}

/* Looks at all 64 bytes rather than at a string, so even a lone zero in the first byte counts as a
   write. */
static int untouched(const char* buffer) {
    int i;
    for (i = 0; i < kBufferSize; ++i) {
        if (buffer[i] != kFill) return 0;
    }
    return 1;
}

/* Of the same type as addHWMA_Prices, but in the C convention: it leaves
 * its arguments for the caller to remove. Its error buffer keeps the export's
 * type, which it stands in for. */
/* NOLINTNEXTLINE(readability-non-const-parameter) */
static int __cdecl cdeclAddPrices(const char* config, const char* output, char* errorBuffer,
                                  int errorBufferLength) {
    (void)config;
    (void)output;
    (void)errorBuffer;
    (void)errorBufferLength;
    /* The probe expects this value back, which shows that the call reached this function and its
       result survived. */
    return 7;
}

/* The probe itself: a callee of the other convention shows as a drift of
 * the four arguments on 32-bit Windows (and as none on 64-bit Windows,
 * where the two conventions are one). */
static void probeSeesAConventionMismatch(void) {
#if defined(__i386__)
    /* Four arguments of 4 bytes stay on the stack. It grows downwards, so the pointer ends 16
       bytes lower than a callee that removes them would leave it. */
    const long expected = -16;
#else
    const long expected = 0;
#endif
    /* Starts at a value that neither platform expects, so a probe that never stored a drift would
       fail the check. */
    long drift = 1;
    const int result =
        probedAddPrices(AS_FUNCTION(AddPricesFunction, cdeclAddPrices), "a", "b", NULL, 0, &drift);
    CHECK(result == 7, "the C-convention stand-in gave %d", result);
    CHECK(drift == expected, "a C-convention callee moved the stack pointer by %ld, not %ld", drift,
          expected);
}

/* A failing job copies at most length - 1 characters and zero bytes up to
 * the buffer's length, and never writes past it. */
static void errorTextFitsTheBuffer(const HostExports* exports) {
    static const char text[] = "Unable to open file missing.rpt";
    const int textLength = (int)(sizeof text - 1);
    const int lengths[] = {
        -1, 0, 1, 2, 10, textLength - 1, textLength, textLength + 1, textLength + 2, 48};
    size_t c;
    for (c = 0; c < sizeof lengths / sizeof lengths[0]; ++c) {
        const int length = lengths[c];
        const int copied = length <= 0 ? 0 : (length - 1 < textLength ? length - 1 : textLength);
        char buffer[kBufferSize];
        int i;
        int result;
        fill(buffer);
        result = callContainsData(exports, "containsHWMA_Data(missing.rpt)", "missing.rpt", buffer,
                                  length);
        CHECK(result == -1, "length %d: result %d", length, result);
        for (i = 0; i < kBufferSize; ++i) {
            const char want = (char)(i < copied ? text[i] : (i < length ? '\0' : kFill));
            if (!CHECK(buffer[i] == want, "length %d: byte %d is 0x%02x, not 0x%02x", length, i,
                       (unsigned char)buffer[i], (unsigned char)want)) {
                break;
            }
        }
    }
    CHECK(callContainsData(exports, "containsHWMA_Data with a null buffer", "missing.rpt", NULL,
                           kBufferSize) == -1,
          "a null error buffer changed the result");
}

/* `buffer` must hold a terminated text by now, since strcmp and the message read it as a string.
   The job passed as `result` has finished before this body runs. */
static void expectError(const char* what, int result, const char* buffer, const char* text) {
    CHECK(result == -1, "%s: result %d", what, result);
    CHECK(strcmp(buffer, text) == 0, "%s: error text '%s', not '%s'", what, buffer, text);
}

/* The buffer is filled again before each call, because the "Bad Parms" of the previous one would
   otherwise satisfy the next check. Both a null name and an empty one are covered. */
static void missingNamesAreBadParms(const HostExports* exports) {
    char buffer[kBufferSize];
    fill(buffer);
    expectError(
        "addHWMA_Prices(null)",
        callAddPrices(exports, "addHWMA_Prices(null)", NULL, "priced.rpt", buffer, kBufferSize),
        buffer, "Bad Parms");
    fill(buffer);
    expectError("containsHWMA_Data(null)",
                callContainsData(exports, "containsHWMA_Data(null)", NULL, buffer, kBufferSize),
                buffer, "Bad Parms");
    fill(buffer);
    expectError(
        "updateWithHWMA_Prices(quote, \"\")",
        callUpdateQuote(exports->updateWithHWMA_Prices, "updateWithHWMA_Prices(quote, \"\")",
                        "quote.txt", "", "new.txt", buffer, kBufferSize),
        buffer, "Bad Parms");
    fill(buffer);
    expectError("updateWithHWMA_Prices2(null)",
                callUpdateQuote(exports->updateWithHWMA_Prices2, "updateWithHWMA_Prices2(null)",
                                NULL, "priced.rpt", "new.txt", buffer, kBufferSize),
                buffer, "Bad Parms");
}

/* The four jobs on the example order, priced by the stand-in pricing
 * library beside this program. Text mode: every line written ends in CR LF. */
static void jobsOnTheExamples(const HostExports* exports) {
    char buffer[kBufferSize];
    int result;
    /* Filled only once: none of the five calls below may write here, which the last check confirms
       for them together. */
    fill(buffer);

    result = callContainsData(exports, "containsHWMA_Data(single-system.rpt)", "single-system.rpt",
                              buffer, kBufferSize);
    CHECK(result == 1, "containsHWMA_Data(single-system.rpt) gave %d", result);
    result =
        callContainsData(exports, "containsHWMA_Data(order.rpt)", "order.rpt", buffer, kBufferSize);
    CHECK(result == 0, "containsHWMA_Data(order.rpt) gave %d (two systems)", result);

    /* Must come before the first update, which reads the priced.rpt written here. */
    result =
        callAddPrices(exports, "addHWMA_Prices", "order.rpt", "priced.rpt", buffer, kBufferSize);
    CHECK(result == 2, "addHWMA_Prices gave %d", result);
    CHECK(fileContains("priced.rpt", "060046001EMAcurrency=EUR^thousend=.^decimal=,^\r\n"),
          "priced.rpt has no currency record");
    CHECK(fileContains("priced.rpt",
                       "EMAproduct=4711-K2B;WH-CTRL;5309-M14-0021;;L;1;3;HW3;WS1;1450.00Y;320.00"
                       "^feature=1001;2;85.00^feature=2002;1;10M^\r\n"),
          "priced.rpt has no priced product 4711");

    /* Writes to new.txt, so quote.txt stays as it was for the update that follows. */
    result = callUpdateQuote(exports->updateWithHWMA_Prices2, "updateWithHWMA_Prices2", "quote.txt",
                             "priced.rpt", "new.txt", buffer, kBufferSize);
    CHECK(result == 2, "updateWithHWMA_Prices2 gave %d", result);
    CHECK(fileContains("new.txt",
                       "\r\n0021     Maintenance service, 3 years             3.800,00   OTC\r\n"),
          "new.txt has no maintenance price for system 1");
    CHECK(fileContains("new.txt",
                       "\r\n            Extended HWMA                        11.060,00 EUR\r\n"),
          "new.txt has no Extended HWMA total");

    /* Takes the unpriced order.rpt and prices it on the way. With a null output name the result
       replaces quote.txt, and the priced order is found in order.rpt$$$. */
    result = callUpdateQuote(exports->updateWithHWMA_Prices, "updateWithHWMA_Prices", "quote.txt",
                             "order.rpt", NULL, buffer, kBufferSize);
    CHECK(result == 2, "updateWithHWMA_Prices gave %d", result);
    CHECK(fileContains("quote.txt",
                       "\r\n            Extended HWMA                         7.260,00 EUR\r\n"),
          "quote.txt was not replaced by the priced quote");
    CHECK(fileContains("order.rpt$$$",
                       "EMAproduct=4712-K2B;STORE;5309-M14-0022;;L;1;4;HW3;WS1;980.00;150.00"
                       "^feature=3003;4;45.00^\r\n"),
          "order.rpt$$$ has no priced product 4712");

    /* The buffer has no terminating zero when all went well, so the message limits how much of it
       is printed. */
    CHECK(untouched(buffer), "a successful job wrote into the error buffer: '%.20s'", buffer);
}

/* The probe comes first because it needs neither the library nor the folder. The jobs come last
   because they replace quote.txt. An early return skips leaveWorkFolder, as the folder was not
   entered. */
void runCalls(const char* argument) {
    static const char* const fixtures[] = {"order.rpt", "quote.txt", "single-system.rpt", NULL};
    HostExports exports;
    (void)argument;
    probeSeesAConventionMismatch();
    if (!loadRovezizi(&exports, "ROVEZIZI.dll") || !enterWorkFolder(fixtures)) return;
    errorTextFitsTheBuffer(&exports);
    missingNamesAreBadParms(&exports);
    jobsOnTheExamples(&exports);
    leaveWorkFolder();
}
