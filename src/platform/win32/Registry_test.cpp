/*
 * Checks readRegistryString against the real registry of the user running the tests, for a
 * present, a missing and an unterminated value. The tests share one key, so they must not run at
 * the same time, and each ends with a clean-up.
 */
#include "platform/Registry.h"

#include <windows.h>

#include <cstdlib>

#include "TestSupport.h"

namespace rovezizi {
namespace {

constexpr const char* kKey = "Software\\Tolvane\\Ostrel\\Primset\\VARNOK";

std::string read() {
    return readRegistryString(RegistryRoot::CurrentUser, kKey, "LOGGING");
}

// The value is written by the system's own tool, independently of the code under test.
TEST(Registry, ReadsAValueSetWithRegAdd) {
    ASSERT_EQ(std::system("reg add HKCU\\Software\\Tolvane\\Ostrel\\Primset\\VARNOK /v LOGGING "
                          "/d on /f >NUL 2>NUL"),
              0);
    EXPECT_EQ(read(), "on");
    std::system("reg delete HKCU\\Software\\Tolvane\\Ostrel\\Primset\\VARNOK /f >NUL 2>NUL");
    // The whole key has been deleted, so this goes through the branch where the key cannot be
    // opened.
    EXPECT_EQ(read(), "");
}

TEST(Registry, MissingValueReadsEmpty) {
    test::setLoggingSwitch("ON");
    EXPECT_EQ(readRegistryString(RegistryRoot::CurrentUser, kKey, "NOSUCHVALUE"), "");
    test::removeLoggingSwitch();
}

TEST(Registry, ValueWithoutTerminatingZeroIsReadNoFurtherThanItsSize) {
    HKEY key = nullptr;
    ASSERT_EQ(
        RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    // Just 'O' and 'N' are stored; a result longer than "ON" would show a read past the reported
    // size.
    const char bytes[] = {'O', 'N', 'X', 'Y'};
    // Stored as two bytes without a zero: the reading must stop at the size.
    RegSetValueExA(key, "LOGGING", 0, REG_BINARY, reinterpret_cast<const BYTE*>(bytes), 2);
    RegCloseKey(key);
    EXPECT_EQ(read(), "ON");
    test::removeLoggingSwitch();
}

}  // namespace
}  // namespace rovezizi
