/* The version resources of the shipped files, read the way Explorer and an
 * installer read them, against the version macros of the public header
 * (EXPECTED_VERSION_TWEAK, the fourth number, from the project). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "HostCheck.h"
#include "HostScenarios.h"
#include "rovezizi.h"

/* Reads the version resource of each shipped file and compares its binary and its text form with
   the expected numbers. runVersions hands each file name and expected type to checkVersionOf,
   which loads the whole resource into one heap block and queries it. The strings come through
   stringValue, which returns a pointer into that block, so they must be used before the block is
   freed. A missing string comes back as "", which fails the comparisons as an ordinary check
   instead of passing null to strcmp. */
static const char* stringValue(void* info, const char* block, const char* name) {
    char path[128];
    char* value = NULL;
    UINT length = 0;
    snprintf(path, sizeof path, "\\StringFileInfo\\%s\\%s", block, name);
    if (!VerQueryValueA(info, path, (void**)&value, &length) || value == NULL) return "";
    return value;
}

static void checkVersionOf(const char* folder, const char* name, DWORD fileType) {
    /* MAKELONG takes the low word first, so the minor number precedes the major: version 1.2 gives
       0x00010002, the layout of dwFileVersionMS. */
    const DWORD expectedMs = MAKELONG(ROVEZIZI_VERSION_MINOR, ROVEZIZI_VERSION_MAJOR);
    const DWORD expectedLs = MAKELONG(EXPECTED_VERSION_TWEAK, ROVEZIZI_VERSION_PATCH);
    char file[MAX_PATH];
    char block[16];
    DWORD ignored = 0;
    DWORD size;
    void* info;
    VS_FIXEDFILEINFO* fixed = NULL;
    WORD* translation = NULL;
    UINT length = 0;
    snprintf(file, sizeof file, "%s\\%s", folder, name);
    size = GetFileVersionInfoSizeA(file, &ignored);
    if (!CHECK(size > 0, "%s has no version resource (error %lu)", file,
               (unsigned long)GetLastError())) {
        return;
    }
    info = malloc(size);
    if (!CHECK(info != NULL && GetFileVersionInfoA(file, 0, size, info),
               "cannot read the version of %s", file)) {
        /* Reached also when malloc failed; free accepts null. */
        free(info);
        return;
    }
    /* The root block "\\" yields the fixed binary part. Its length and signature are tested before
       any field is read, and fixed points into info, so nothing is copied. */
    if (CHECK(VerQueryValueA(info, "\\", (void**)&fixed, &length) && fixed != NULL &&
                  length >= sizeof *fixed && fixed->dwSignature == 0xFEEF04BDu,
              "%s: no fixed version", name)) {
        CHECK(fixed->dwFileVersionMS == expectedMs && fixed->dwFileVersionLS == expectedLs,
              "%s: file version %lu.%lu.%lu.%lu", name,
              (unsigned long)HIWORD(fixed->dwFileVersionMS),
              (unsigned long)LOWORD(fixed->dwFileVersionMS),
              (unsigned long)HIWORD(fixed->dwFileVersionLS),
              (unsigned long)LOWORD(fixed->dwFileVersionLS));
        CHECK(fixed->dwProductVersionMS == expectedMs && fixed->dwProductVersionLS == expectedLs,
              "%s: the product version differs from the file version", name);
        CHECK(fixed->dwFileType == fileType, "%s: file type %lu", name,
              (unsigned long)fixed->dwFileType);
    }
    /* The string block that the translation table names. */
    if (CHECK(VerQueryValueA(info, "\\VarFileInfo\\Translation", (void**)&translation, &length) &&
                  translation != NULL && length >= 2 * sizeof(WORD),
              "%s: no translation table", name)) {
        /* The table's first entry is a language and a code page, and the string block is named by
           both as four hex digits each: 0x0409 and 0x04b0 give "040904b0". Eight digits and the
           zero byte fit in block. */
        snprintf(block, sizeof block, "%04x%04x", translation[0], translation[1]);
        CHECK(strcmp(stringValue(info, block, "FileVersion"), ROVEZIZI_VERSION) == 0,
              "%s: FileVersion '%s'", name, stringValue(info, block, "FileVersion"));
        CHECK(strcmp(stringValue(info, block, "ProductVersion"), ROVEZIZI_VERSION) == 0,
              "%s: ProductVersion '%s'", name, stringValue(info, block, "ProductVersion"));
        /* The comparison is case-sensitive, so the resource must spell the name exactly as
           runVersions does. */
        CHECK(strcmp(stringValue(info, block, "OriginalFilename"), name) == 0,
              "%s: OriginalFilename '%s'", name, stringValue(info, block, "OriginalFilename"));
        CHECK(strcmp(stringValue(info, block, "ProductName"), "ROVEZIZI") == 0,
              "%s: ProductName '%s'", name, stringValue(info, block, "ProductName"));
        CHECK(strlen(stringValue(info, block, "FileDescription")) > 10, "%s: FileDescription '%s'",
              name, stringValue(info, block, "FileDescription"));
    }
    free(info);
}

void runVersions(const char* argument) {
    /* The host passes null when the command line has no second argument; that counts as a failed
       check. */
    if (!CHECK(argument != NULL, "usage: configurator_host versions FOLDER")) return;
    checkVersionOf(argument, "ROVEZIZI.dll", VFT_DLL);
    checkVersionOf(argument, "HWMA_XQR_APIS.dll", VFT_DLL);
    checkVersionOf(argument, "rovezizi.exe", VFT_APP);
}
