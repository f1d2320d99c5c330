/*
 * Checks the version told for library names in a temporary folder, reached directly or through
 * links, and the empty result for names without one.
 */
#include "platform/LibraryVersion.h"

#include <filesystem>
#include <string>

#include "TestSupport.h"

namespace rovezizi {
namespace {

using LibraryVersion = test::TempFolderTest;

TEST_F(LibraryVersion, ComesFromTheVersionedNameBehindTheLinks) {
    test::writeFile("libROVEZIZI.so.1.0.0", "");
    // ROVEZIZI.so leads to libROVEZIZI.so.1 and that to the real file, so every name must give
    // 1.0.0, not the 1 of the middle link.
    std::filesystem::create_symlink("libROVEZIZI.so.1.0.0", "libROVEZIZI.so.1");
    std::filesystem::create_symlink("libROVEZIZI.so.1", "ROVEZIZI.so");
    test::writeFile("HWMA_XQR_APIS.so", "");
    test::writeFile("libother.so.2.x", "");
    test::writeFile("libother.so.", "");
    struct Case {
        const char* file;
        const char* version;
    } cases[] = {
        {"ROVEZIZI.so", "1.0.0"}, {"libROVEZIZI.so.1", "1.0.0"}, {"libROVEZIZI.so.1.0.0", "1.0.0"},
        {"HWMA_XQR_APIS.so", ""}, {"libother.so.2.x", ""},       {"libother.so.", ""},
        {"missing.so.1", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(libraryVersionOf(c.file), c.version) << c.file;
}

}  // namespace
}  // namespace rovezizi
