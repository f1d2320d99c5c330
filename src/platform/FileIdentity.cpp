/*
 * Compares files by name and by recorded status.
 */
#include "platform/FileIdentity.h"

#include <filesystem>
#include <system_error>

namespace rovezizi {

bool namesSameFile(const std::string& first, const std::string& second) {
    // Equal names match even when no file exists, where equivalent() reports an error.
    if (first == second) return true;
    std::error_code error;
    const bool same = std::filesystem::equivalent(first, second, error);
    return !error && same;
}

bool unchangedSince(const FileStatus& then, const FileStatus& now) {
    if (now.kind != then.kind || now.id != then.id) return false;
    // For other kinds, such as a folder, size and times are ignored.
    return then.kind != FileKind::regular ||
           (now.size == then.size && now.modifiedTime == then.modifiedTime &&
            now.changeTime == then.changeTime);
}

}  // namespace rovezizi
