/* The logging switch end to end: the registry value LOGGING set the way a
 * person sets it, and the log file in the host's current folder. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "HostCheck.h"
#include "HostExports.h"
#include "HostScenarios.h"

static const char kKey[] = "Software\\Tolvane\\Ostrel\\Primset\\VARNOK";
static const char kLog[] = "rovezizi.log";
static const char kEntryLine[] = "Pemx_HWMA::containsHWMA_Data('single-system.rpt') entry.";
static const char kStaleLog[] = "a log of an earlier process\n";

/* Sets LOGGING to `value`, or removes the key when `value` is null. */
static void setSwitch(const char* value) {
    HKEY key = NULL;
    if (value == NULL) {
        RegDeleteKeyA(HKEY_CURRENT_USER, kKey);
        return;
    }
    if (!CHECK(RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, NULL, 0, KEY_WRITE, NULL, &key, NULL) ==
                   ERROR_SUCCESS,
               "cannot create the key of the logging switch")) {
        return;
    }
    CHECK(RegSetValueExA(key, "LOGGING", 0, REG_SZ, (const BYTE*)value, (DWORD)strlen(value) + 1) ==
              ERROR_SUCCESS,
          "cannot set LOGGING");
    RegCloseKey(key);
}

/* The log as it is now; an empty text when there is none. */
static char* currentLog(void) {
    char* log = readWholeFile(kLog, NULL);
    if (log == NULL) log = (char*)calloc(1, 1);
    return log;
}

void runLogging(const char* argument) {
    /* In this order, in one process: the log starts anew at the first job
     * that finds the switch on, and later jobs append while it is on. */
    static const struct {
        const char* value; /* null: no key at all */
        int logs;
    } steps[] = {
        {NULL, 0}, {"", 0},    {" ON", 0}, {"ON ", 0}, {"ONE", 0}, {"OFF", 0},
        {"on", 1}, {"OFF", 0}, {NULL, 0},  {"oN", 1},  {" ON", 0}, {"ON", 1},
    };
    static const char* const fixtures[] = {"single-system.rpt", NULL};
    char besideProgram[MAX_PATH];
    HostExports exports;
    char* before;
    int started = 0;
    size_t i;
    (void)argument;
    snprintf(besideProgram, sizeof besideProgram, "%s%s", programFolder(), kLog);
    DeleteFileA(besideProgram);
    if (!loadRovezizi(&exports, "ROVEZIZI.dll") || !enterWorkFolder(fixtures)) return;
    CHECK(writeWholeFile(kLog, kStaleLog, strlen(kStaleLog)), "cannot plant a stale log");

    before = currentLog();
    for (i = 0; i < sizeof steps / sizeof steps[0]; ++i) {
        const char* shown = steps[i].value == NULL ? "(no key)" : steps[i].value;
        char* after;
        setSwitch(steps[i].value);
        callContainsData(&exports, "containsHWMA_Data", "single-system.rpt", NULL, 0);
        after = currentLog();
        if (!steps[i].logs) {
            CHECK(strcmp(after, before) == 0, "step %u, LOGGING '%s': the log changed", (unsigned)i,
                  shown);
        } else if (!started) {
            CHECK(strstr(after, kStaleLog) == NULL,
                  "step %u, LOGGING '%s': the first logging job kept the old log", (unsigned)i,
                  shown);
            CHECK(strstr(after, kEntryLine) != NULL, "step %u, LOGGING '%s': no entry line",
                  (unsigned)i, shown);
            started = 1;
        } else {
            const size_t kept = strlen(before);
            CHECK(strncmp(after, before, kept) == 0 && strstr(after + kept, kEntryLine) != NULL,
                  "step %u, LOGGING '%s': the job's lines were not appended", (unsigned)i, shown);
        }
        free(before);
        before = after;
    }
    free(before);
    setSwitch(NULL);
    CHECK(!fileExists(besideProgram), "a log was written beside the program");
    leaveWorkFolder();
}
