#ifndef ROVEZIZI_PLATFORM_FILEIDENTITY_H
#define ROVEZIZI_PLATFORM_FILEIDENTITY_H

#include <string>

#include "platform/FileSystem.h"

namespace rovezizi {

// True when the two names are equal byte for byte, or both name one existing
// file: another letter case where the file system ignores case, a relative
// form, a link. A name that names no existing file is the same as no other.
bool namesSameFile(const std::string& first, const std::string& second);

// True when `now` is still the file `then` was: the same kind, the same file,
// and for a regular file the same size and the same times of modification
// and change (a rewrite that keeps the size still changes these).
bool unchangedSince(const FileStatus& then, const FileStatus& now);

}  // namespace rovezizi

#endif
