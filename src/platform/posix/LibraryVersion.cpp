/*
 * Takes a library's version from the file name its links lead to, or gives an empty string.
 */
#include "platform/LibraryVersion.h"

#include <filesystem>
#include <string>

namespace rovezizi {

std::string libraryVersionOf(const std::string& file) {
    std::error_code failed;
    const std::string name = std::filesystem::canonical(file, failed).filename().string();
    if (failed) return std::string();
    const std::size_t suffix = name.rfind(".so.");
    if (suffix == std::string::npos) return std::string();
    // The 4 skips ".so." itself, so libROVEZIZI.so.1.0.0 leaves 1.0.0.
    std::string version = name.substr(suffix + 4);
    if (version.empty() || version.find_first_not_of("0123456789.") != std::string::npos) {
        return std::string();
    }
    return version;
}

}  // namespace rovezizi
