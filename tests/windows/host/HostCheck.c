/*
 * Counts failed checks, reads and writes whole files, and gives a scenario a private folder to
 * work in. A failed check is printed and counted but does not stop the run, so callers must look
 * at the result of CHECK where later steps depend on it. Once enterWorkFolder has succeeded,
 * relative file names refer to the work folder, until leaveWorkFolder uses the path kept in static
 * storage to undo it.
 */
#include "HostCheck.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

static int failures = 0;
/* Empty until enterWorkFolder builds a path and again after cleanup; leaveWorkFolder returns at
   once when it is empty. */
static char workFolder[MAX_PATH];

int hostCheck(int ok, const char* file, int line, const char* format, ...) {
    va_list arguments;
    if (ok) return 1;
    ++failures;
    fprintf(stderr, "%s(%d): check failed: ", file, line);
    va_start(arguments, format);
    vfprintf(stderr, format, arguments);
    va_end(arguments);
    fputc('\n', stderr);
    return 0;
}

int hostFailures(void) {
    return failures;
}

char* readWholeFile(const char* name, size_t* length) {
    FILE* file = fopen(name, "rb");
    char* content = NULL;
    size_t size = 0;
    size_t capacity = 0;
    size_t got;
    if (file == NULL) return NULL;
    do {
        /* Each pass needs room for a full block of 4096 bytes plus the final zero byte. The
           capacity goes 0, 4097, 12291, 28679, so the third block (size 8192, need 12289) fits
           without growing. */
        if (size + 4096 + 1 > capacity) {
            char* grown;
            capacity = 2 * capacity + 4096 + 1;
            grown = (char*)realloc(content, capacity);
            /* A failed realloc leaves the old block allocated, so `content` must keep its address
               until the new one is known to be good. */
            if (grown == NULL) {
                free(content);
                fclose(file);
                return NULL;
            }
            content = grown;
        }
        /* A short read ends the loop: a file of exactly 4096 bytes takes a second pass that reads
           0, and an empty file gives an empty text, not null. */
        got = fread(content + size, 1, 4096, file);
        size += got;
    } while (got == 4096);
    fclose(file);
    content[size] = '\0';
    if (length != NULL) *length = size;
    return content;
}

int writeWholeFile(const char* name, const char* content, size_t length) {
    FILE* file = fopen(name, "wb");
    int written;
    if (file == NULL) return 0;
    written = fwrite(content, 1, length, file) == length;
    /* fclose writes out what is still buffered, so its failure counts too; it comes first in the
       condition so that the file is closed even after a short write. */
    return fclose(file) == 0 && written;
}

int fileExists(const char* name) {
    return GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES;
}

int fileContains(const char* name, const char* text) {
    char* content = readWholeFile(name, NULL);
    int found = content != NULL && strstr(content, text) != NULL;
    free(content);
    return found;
}

const char* programFolder(void) {
    static char folder[MAX_PATH];
    if (folder[0] == '\0') {
        char* separator;
        DWORD length = GetModuleFileNameA(NULL, folder, MAX_PATH);
        if (length == 0 || length >= MAX_PATH) return ".\\";
        separator = strrchr(folder, '\\');
        /* Cuts after the last backslash and keeps it, so callers append a file name directly. */
        if (separator != NULL) separator[1] = '\0';
    }
    return folder;
}

int enterWorkFolder(const char* const* fixtures) {
    char temp[MAX_PATH];
    DWORD length = GetTempPathA(MAX_PATH, temp);
    if (!CHECK(length > 0 && length < MAX_PATH, "no temporary folder")) return 0;
    /* The process id keeps hosts running at the same time apart. GetTempPathA ends its result in a
       backslash, so none is added. */
    snprintf(workFolder, sizeof workFolder, "%srovezizi-host-%lu", temp,
             (unsigned long)GetCurrentProcessId());
    if (!CHECK(CreateDirectoryA(workFolder, NULL), "cannot make %s (error %lu)", workFolder,
               (unsigned long)GetLastError()) ||
        !CHECK(SetCurrentDirectoryA(workFolder), "cannot enter %s", workFolder)) {
        return 0;
    }
    for (; *fixtures != NULL; ++fixtures) {
        char source[MAX_PATH];
        snprintf(source, sizeof source, "%sfixtures\\%s", programFolder(), *fixtures);
        if (!CHECK(CopyFileA(source, *fixtures, FALSE), "cannot copy the fixture %s", source)) {
            return 0;
        }
    }
    return 1;
}

void leaveWorkFolder(void) {
    char pattern[MAX_PATH];
    WIN32_FIND_DATAA found;
    HANDLE search;
    if (workFolder[0] == '\0') return;
    /* Windows does not remove a folder that is a process's current folder, so this must come
       before RemoveDirectoryA. */
    SetCurrentDirectoryA(programFolder());
    snprintf(pattern, sizeof pattern, "%s\\*", workFolder);
    search = FindFirstFileA(pattern, &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            char file[MAX_PATH];
            /* Also passes over the entries "." and ".."; `continue` still runs FindNextFileA in
               the loop condition. */
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
            snprintf(file, sizeof file, "%s\\%s", workFolder, found.cFileName);
            DeleteFileA(file);
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(workFolder);
    workFolder[0] = '\0';
}
