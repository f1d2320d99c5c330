#ifndef ROVEZIZI_TESTS_SUPPORT_TESTSUPPORT_H
#define ROVEZIZI_TESTS_SUPPORT_TESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace rovezizi::test {

// A test that runs in a fresh, empty folder of its own (the log file and the
// jobs' temporary files land in the current folder). The folder and all it
// holds are removed after the test.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The test's folder.
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

// A test in its own folder with the log switched on, so that every log line
// is produced and can be read back; the switch is removed afterwards.
class LoggedTest : public TempFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The log written so far, read in text mode.
    static std::string log();
};

// A text of `count` characters `fill`: the very long lines and fields that
// tests of hostile input feed (millions of characters on purpose).
std::string longText(std::size_t count, char fill);

// Writes `content` to `name` byte for byte (binary mode).
void writeFile(const std::string& name, const std::string& content);

// The whole content of `name` byte for byte; empty when it cannot be read.
std::string readFile(const std::string& name);

// The content of `name` read in text mode: on Windows a carriage return
// before a line feed is dropped, as the library's own text reading does.
std::string readTextFile(const std::string& name);

// True when a file or folder of that name exists.
bool fileExists(const std::string& name);

// Sets the logging switch of the registry (the real one on Windows, the
// .reg stand-in elsewhere) to `value`.
void setLoggingSwitch(const std::string& value);

// Removes the key of the logging switch altogether.
void removeLoggingSwitch();

}  // namespace rovezizi::test

#endif
