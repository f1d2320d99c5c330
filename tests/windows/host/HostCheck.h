/* Checks and file helpers of the configurator host: a plain C program that
 * uses ROVEZIZI.dll the way the configurator does. */
#ifndef ROVEZIZI_TESTS_WINDOWS_HOSTCHECK_H
#define ROVEZIZI_TESTS_WINDOWS_HOSTCHECK_H

#include <stddef.h>

/* Counts a failed check and prints where it failed and why (a printf
 * format and its arguments). Gives `ok`. */
int hostCheck(int ok, const char* file, int line, const char* format, ...);
#define CHECK(ok, ...) hostCheck((ok) != 0, __FILE__, __LINE__, __VA_ARGS__)

/* The number of checks that failed so far. */
int hostFailures(void);

/* The whole content of `name`, byte for byte, with a zero byte after it;
 * its length goes to *length when that is not null. Null when the file
 * cannot be read. The caller frees it. */
char* readWholeFile(const char* name, size_t* length);

/* Writes `length` bytes of `content` to `name` (created or truncated).
 * Gives 1 on success. */
int writeWholeFile(const char* name, const char* content, size_t length);

/* 1 when a file of that name exists. */
int fileExists(const char* name);

/* 1 when the file `name` holds `text` somewhere. */
int fileContains(const char* name, const char* text);

/* The folder of this program, ending in a backslash. */
const char* programFolder(void);

/* Makes a fresh, empty folder under the temporary folder, makes it the
 * current folder and copies the named fixtures into it from the folder
 * "fixtures" beside this program (a null-terminated list). Gives 1 on
 * success. */
int enterWorkFolder(const char* const* fixtures);

/* Makes this program's folder current again and removes the work folder
 * with every file in it. */
void leaveWorkFolder(void);

#endif
