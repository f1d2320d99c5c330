/*
 * Compares two names as text first and asks the file system only when they differ.
 */
#include "platform/FileIdentity.h"

#include <filesystem>
#include <system_error>

namespace rovezizi {

bool namesSameFile(const std::string& first, const std::string& second) {
    if (first == second) return true;
    std::error_code error;
    const bool same = std::filesystem::equivalent(first, second, error);
    // An error, such as a missing file, counts as not the same.
    return !error && same;
}

}  // namespace rovezizi
