/*
 * Gives each test a folder of its own as the current folder, optionally with logging switched on,
 * and supplies small file helpers. LoggedTest wraps TempFolderTest: the folder comes first on the
 * way in and goes last on the way out.
 */
#include "TestSupport.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>

#include "log/DiagnosticLog.h"

namespace rovezizi::test {

void TempFolderTest::SetUp() {
    static std::atomic<unsigned> counter{0};
    previous_ = std::filesystem::current_path();
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised test names contain slashes, which would make nested folders:
    // "Suite/Case.Name/0" becomes "Suite_Case.Name_0".
    for (char& c : name) {
        if (c == '/' || c == '\\') c = '_';
    }
    folder_ = std::filesystem::temp_directory_path() /
              ("rovezizi-" + name + "-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
}

void TempFolderTest::TearDown() {
    // Leaves the folder before removing it, as Windows refuses to delete a current folder.
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    // The error_code overload keeps a failed clean-up from throwing out of TearDown.
    std::filesystem::remove_all(folder_, ignored);
}

void LoggedTest::SetUp() {
    TempFolderTest::SetUp();
    setLoggingSwitch("ON");
}

void LoggedTest::TearDown() {
    removeLoggingSwitch();
    TempFolderTest::TearDown();
}

std::string LoggedTest::log() {
    return readTextFile(kLogFileName);
}

std::string longText(std::size_t count, char fill) {
    return std::string(count, fill);
}

void writeFile(const std::string& name, const std::string& content) {
    std::ofstream file(name, std::ios::binary | std::ios::trunc);
    file << content;
}

std::string readFile(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    // For a file that cannot be opened nothing is inserted, so the result is empty.
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

std::string readTextFile(const std::string& name) {
    std::ifstream file(name);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

bool fileExists(const std::string& name) {
    std::error_code ignored;
    return std::filesystem::exists(name, ignored);
}

}  // namespace rovezizi::test
