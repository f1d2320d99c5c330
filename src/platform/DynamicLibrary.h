#ifndef ROVEZIZI_PLATFORM_DYNAMICLIBRARY_H
#define ROVEZIZI_PLATFORM_DYNAMICLIBRARY_H

#include <string>

namespace rovezizi {

// An opaque handle of a loaded library; null when loading failed.
using LibraryHandle = void*;

// Loads a library by name and never unloads it. A name without a directory is
// searched for by the platform's standard order, except that the current
// folder is never searched on Windows (a library planted among the user's
// files must not run inside the host). POSIX appends ".so" when the last path
// component has no ".". Gives null on failure; lastLibraryError() tells why.
LibraryHandle loadLibrary(const char* name);

// The address of the entry point `name` in `library`, or null.
void* findSymbol(LibraryHandle library, const char* name);

// The platform's error code of the last failed loadLibrary or findSymbol
// (GetLastError on Windows, errno elsewhere).
unsigned long lastLibraryError();

// The dynamic loader's own text for the last failed load or lookup of this
// thread, in any module of the process (POSIX dlerror: "NAME: cannot open
// shared object file: ..."), then forgotten; empty when there is none or the
// platform gives only the code (Windows).
std::string loaderMessage();

// The full file name of the loaded module (library or program) that holds
// `address`; empty when it cannot be told.
std::string modulePathOf(const void* address);

}  // namespace rovezizi

#endif
