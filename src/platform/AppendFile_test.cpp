/*
 * Appends to files in a temporary folder and compares the bytes on disk, then tries names that
 * cannot be appended to.
 */
#include "platform/AppendFile.h"

#include <filesystem>

#include "TestSupport.h"

namespace rovezizi {
namespace {

class AppendFile : public test::TempFolderTest {};

TEST_F(AppendFile, CreatesTheFileThenAppendsInTextModeLineEnds) {
    EXPECT_EQ(appendToFile("log.txt", "first\n"), AppendOutcome::Appended);
    // This text has no line feed, so the next append must continue the same line: nothing is added
    // between two calls.
    EXPECT_EQ(appendToFile("log.txt", "second, no end"), AppendOutcome::Appended);
    EXPECT_EQ(appendToFile("log.txt", "\n"), AppendOutcome::Appended);
#if defined(_WIN32)
    EXPECT_EQ(test::readFile("log.txt"), "first\r\nsecond, no end\r\n");
#else
    EXPECT_EQ(test::readFile("log.txt"), "first\nsecond, no end\n");
#endif
}

TEST_F(AppendFile, NeitherWritesAFolderNorCreatesAFileInAMissingOne) {
    std::filesystem::create_directory("folder.log");
    EXPECT_NE(appendToFile("folder.log", "x\n"), AppendOutcome::Appended);
    EXPECT_TRUE(std::filesystem::is_directory("folder.log"));
    // A missing parent folder is a failure and must not be created on the way.
    EXPECT_EQ(appendToFile("missing/log.txt", "x\n"), AppendOutcome::Failed);
    EXPECT_FALSE(test::fileExists("missing"));
}

}  // namespace
}  // namespace rovezizi
