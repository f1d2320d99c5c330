#include "platform/LibraryVersion.h"

#include <windows.h>

#include <string>
#include <vector>

namespace rovezizi {

std::string libraryVersionOf(const std::string& file) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(file.c_str(), &ignored);
    if (size == 0) return std::string();
    std::vector<char> info(size);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if ((GetFileVersionInfoA(file.c_str(), 0, size, info.data()) == 0) ||
        (VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length) == 0) ||
        fixed == nullptr || length < sizeof *fixed || fixed->dwSignature != 0xFEEF04BDu) {
        return std::string();
    }
    std::string version = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                          std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                          std::to_string(HIWORD(fixed->dwFileVersionLS));
    if (LOWORD(fixed->dwFileVersionLS) != 0) {
        version += "." + std::to_string(LOWORD(fixed->dwFileVersionLS));
    }
    return version;
}

}  // namespace rovezizi
