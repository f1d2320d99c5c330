// The logging switch in the real registry.
#include <windows.h>

#include <string>

#include "TestSupport.h"

namespace rovezizi::test {
namespace {
// Turns logging on or off for the current user through one key, which both functions must share.
constexpr const char* kKey = "Software\\Tolvane\\Ostrel\\Primset\\VARNOK";
}

void setLoggingSwitch(const std::string& value) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
        ADD_FAILURE() << "cannot create the logging switch key";
        return;
    }
    // The size of a REG_SZ value includes its terminating zero: "ON" takes 3 bytes.
    RegSetValueExA(key, "LOGGING", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
}

void removeLoggingSwitch() {
    // Removes the key itself, and its LOGGING value with it.
    RegDeleteKeyA(HKEY_CURRENT_USER, kKey);
}

}  // namespace rovezizi::test
