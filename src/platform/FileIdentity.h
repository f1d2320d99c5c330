#ifndef ROVEZIZI_PLATFORM_FILEIDENTITY_H
#define ROVEZIZI_PLATFORM_FILEIDENTITY_H

#include <string>

namespace rovezizi {

// True when the two names are equal byte for byte, or both name one existing
// file: another letter case where the file system ignores case, a relative
// form, a link. A name that names no existing file is the same as no other.
bool namesSameFile(const std::string& first, const std::string& second);

}  // namespace rovezizi

#endif
