#ifndef ROVEZIZI_PLATFORM_REGISTRY_H
#define ROVEZIZI_PLATFORM_REGISTRY_H

#include <string>

namespace rovezizi {

// The registry roots the library reads from.
enum class RegistryRoot { CurrentUser };

// Reads the string value `valueName` of the key `subkey` (backslash-separated,
// below `root`). Any failure (key or value missing, unreadable store) gives an
// empty text; nothing is reported. The value is taken up to its first zero
// byte but never beyond the size the store reports for it.
//
// Windows: the real registry. Elsewhere: a registry export file in the .reg
// format, named by ROVEZIZI_REGISTRY, else $XDG_CONFIG_HOME/rovezizi/registry.reg,
// else $HOME/.config/rovezizi/registry.reg, in UTF-8 (or single bytes) or in
// UTF-16 with a byte order mark, as Windows exports it. Only a regular file of at most
// 1 MiB is read; anything else there (larger, a FIFO, a device) reads as no
// file, so that no job waits on it or fills the memory with it.
std::string readRegistryString(RegistryRoot root, const std::string& subkey,
                               const std::string& valueName);

}  // namespace rovezizi

#endif
