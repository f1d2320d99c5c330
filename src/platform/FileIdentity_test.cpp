/*
 * Compares one file's name with other spellings of it, with another file and with missing names.
 */
#include "platform/FileIdentity.h"

#include <filesystem>

#include "TestSupport.h"

namespace rovezizi {
namespace {

class FileIdentity : public test::TempFolderTest {};

TEST_F(FileIdentity, TellsTheSameFileUnderAnotherName) {
    test::writeFile("order.rpt", "00\n");
    // Both files hold the same bytes, so equal content must not make them the same file.
    test::writeFile("other.rpt", "00\n");
    // The folder has to exist, since POSIX resolves "sub/.." through it.
    std::filesystem::create_directory("sub");
    const std::string absolute = (folder() / "order.rpt").string();
    EXPECT_TRUE(namesSameFile("order.rpt", "order.rpt"));
    EXPECT_TRUE(namesSameFile("order.rpt", absolute));
    EXPECT_TRUE(namesSameFile("order.rpt", "sub/../order.rpt"));
    EXPECT_FALSE(namesSameFile("order.rpt", "other.rpt"));
    EXPECT_FALSE(namesSameFile("order.rpt", "missing.rpt"));
    EXPECT_FALSE(namesSameFile("missing.rpt", "missing2.rpt"));
}

}  // namespace
}  // namespace rovezizi
