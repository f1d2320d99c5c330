/* A host built the way an MSVC-style toolchain builds one: clang for the
 * *-pc-windows-msvc target, linked by lld-link against the shipped import
 * library ROVEZIZI.lib (with /safeseh on 32-bit, the linker's default). It
 * has no C runtime and calls kernel32 only, so no Windows SDK is needed. It
 * runs each export once on the example files in its folder and exits with
 * the number of answers that were not the expected ones. */
#include "rovezizi.h"

typedef void* Handle;
__declspec(dllimport) Handle __stdcall GetStdHandle(unsigned long which);
__declspec(dllimport) int __stdcall WriteFile(Handle file, const void* data, unsigned long size,
                                              unsigned long* written, void* overlapped);
__declspec(dllimport) void __stdcall ExitProcess(unsigned int code);

#define STD_OUTPUT ((unsigned long)-11)

static unsigned long lengthOf(const char* text) {
    unsigned long length = 0;
    while (text[length] != '\0') ++length;
    return length;
}

static void say(const char* text) {
    unsigned long written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT), text, lengthOf(text), &written, 0);
}

static int sameText(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

static unsigned int failures = 0;

static void expect(const char* what, int result, int expected, const char* error,
                   const char* expectedError) {
    const int passed = result == expected && (expectedError == 0 || sameText(error, expectedError));
    say(passed ? "ok      " : "FAILED  ");
    say(what);
    if (result < 0) {
        say(": ");
        say(error);
    }
    say("\r\n");
    if (!passed) ++failures;
}

void hostStart(void) {
    char error[512];
    error[0] = '\0';
    expect("containsHWMA_Data single-system.rpt",
           containsHWMA_Data("single-system.rpt", error, (int)sizeof error), 1, error, 0);
    expect("addHWMA_Prices order.rpt priced.rpt",
           addHWMA_Prices("order.rpt", "priced.rpt", error, (int)sizeof error), 2, error, 0);
    expect(
        "updateWithHWMA_Prices2 quote.txt priced.rpt updated.txt",
        updateWithHWMA_Prices2("quote.txt", "priced.rpt", "updated.txt", error, (int)sizeof error),
        2, error, 0);
    expect("updateWithHWMA_Prices quote.txt order.rpt priced-quote.txt",
           updateWithHWMA_Prices("quote.txt", "order.rpt", "priced-quote.txt", error,
                                 (int)sizeof error),
           2, error, 0);
    expect("containsHWMA_Data missing.rpt",
           containsHWMA_Data("missing.rpt", error, (int)sizeof error), -1, error,
           "Unable to open file missing.rpt");
    ExitProcess(failures);
}
