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
// component has no "."; a name without a directory that the dynamic loader's
// own search does not find is then looked for in the host program's folder,
// in the folder of the module that holds this code, and in that folder's
// subfolder ROVEZIZI (see loadLibraryFor). Gives null on failure;
// lastLibraryError() tells why.
LibraryHandle loadLibrary(const char* name);

// loadLibrary as the module file `requesterFile` (a full path) would load
// `name`: on POSIX its folder and that folder's ROVEZIZI take the place of the
// calling module's, so that a host program finds the very file that the
// ROVEZIZI library it loaded will find. The same as loadLibrary on Windows,
// whose search does not depend on the module that asks.
LibraryHandle loadLibraryFor(const char* name, const std::string& requesterFile);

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

// The full file name of the loaded library `library` as the loader opened it
// (a link is not resolved); empty for null or when it cannot be told.
std::string libraryFileOf(LibraryHandle library);

}  // namespace rovezizi

#endif
