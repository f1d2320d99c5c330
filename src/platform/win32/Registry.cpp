/*
 * Reads one registry value as text, giving an empty string when the key or the value cannot be
 * read. Callers therefore cannot tell a missing value from an empty one.
 */
#include "platform/Registry.h"

#include <windows.h>

#include <string>
#include <vector>

namespace rovezizi {
namespace {

HKEY rootKey(RegistryRoot root) {
    switch (root) {
        case RegistryRoot::CurrentUser:
            return HKEY_CURRENT_USER;
    }
    return HKEY_CURRENT_USER;
}

}  // namespace

std::string readRegistryString(RegistryRoot root, const std::string& subkey,
                               const std::string& valueName) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(rootKey(root), subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return std::string();
    }
    std::string text;
    DWORD size = 0;
    // Asks for the size alone. The type is not requested either, so the bytes of any kind of value
    // are taken as text.
    if (RegQueryValueExA(key, valueName.c_str(), nullptr, nullptr, nullptr, &size) ==
            ERROR_SUCCESS &&
        size != 0) {
        std::vector<char> buffer(size);
        DWORD read = size;
        // If the value has grown since it was measured, this call fails and the text stays empty.
        if (RegQueryValueExA(key, valueName.c_str(), nullptr, nullptr,
                             reinterpret_cast<BYTE*>(buffer.data()), &read) == ERROR_SUCCESS) {
            // A value stored without its terminating zero ends at the reported size.
            const DWORD available = read < size ? read : size;
            // Ends at the first zero, so "on\0" stored as three bytes gives "on".
            std::size_t length = 0;
            while (length < available && buffer[length] != '\0') ++length;
            text.assign(buffer.data(), length);
        }
    }
    RegCloseKey(key);
    return text;
}

}  // namespace rovezizi
