#ifndef ROVEZIZI_PLATFORM_LIBRARYVERSION_H
#define ROVEZIZI_PLATFORM_LIBRARYVERSION_H

#include <string>

namespace rovezizi {

// The version that the library file `file` carries, as "MAJOR.MINOR.PATCH"
// (a fourth number only when it is not 0): on Windows its version resource's
// file version; elsewhere the numbers after ".so." in the name of the file
// that `file` names once its links are resolved (ROVEZIZI.so ->
// libROVEZIZI.so.1 -> libROVEZIZI.so.1.0.0 gives "1.0.0"). Empty when the
// file carries none or cannot be read. Never loads the file.
std::string libraryVersionOf(const std::string& file);

}  // namespace rovezizi

#endif
