#ifndef ROVEZIZI_CLI_LOADEDLIBRARIES_H
#define ROVEZIZI_CLI_LOADEDLIBRARIES_H

#include <string>

#include "platform/DynamicLibrary.h"

namespace rovezizi {

// "ROVEZIZI library: FILE, version V" for the loaded ROVEZIZI library
// `rovezizi`, where FILE is the full name the loader gave and V the version
// the file carries ("version unknown" when it carries none). Reads no more
// than the file's name and version.
std::string describeRovezizi(LibraryHandle rovezizi);

// "pricing library: FILE" with the full name of the pricing library that the
// ROVEZIZI library `rovezizi` calls: found as ROVEZIZI finds it and loaded
// (it stays loaded, so that the jobs of this process use that very file), or
// "pricing library: not found (error N[: the loader's reason])".
std::string describePricingLibrary(LibraryHandle rovezizi);

}  // namespace rovezizi

#endif
