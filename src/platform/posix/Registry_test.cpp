/*
 * Writes registry export files into a temporary folder and compares what readRegistryString makes
 * of them. The fixture points ROVEZIZI_REGISTRY at registry.reg in that folder, so a test only has
 * to put something under that name, or nothing, and call read(), which asks for one fixed key and
 * value. Unusable files and absent values alike come back as an empty string, so the tests of
 * rejected input expect that and no error.
 */
#include "platform/Registry.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestSupport.h"

namespace rovezizi {
namespace {

using test::writeFile;

constexpr const char* kKey = "Software\\Tolvane\\Ostrel\\Primset\\VARNOK";

class RegistryStandIn : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // Copied into a string, because the setenv below may invalidate the pointer that getenv
        // gave.
        previous_ =
            std::getenv("ROVEZIZI_REGISTRY") != nullptr ? std::getenv("ROVEZIZI_REGISTRY") : "";
        // This variable is consulted before XDG_CONFIG_HOME and HOME, so a registry file of the
        // user running the tests does not affect them.
        setenv("ROVEZIZI_REGISTRY", (folder() / "registry.reg").c_str(), 1);
    }
    void TearDown() override {
        // A variable that was unset comes back as an empty one, which registryFileName treats the
        // same way.
        setenv("ROVEZIZI_REGISTRY", previous_.c_str(), 1);
        TempFolderTest::TearDown();
    }
    static std::string read() {
        return readRegistryString(RegistryRoot::CurrentUser, kKey, "LOGGING");
    }

private:
    std::string previous_;
};

TEST_F(RegistryStandIn, MissingFileReadsEmpty) {
    EXPECT_EQ(read(), "");
}

constexpr std::size_t kMebibyte = std::size_t{1024} * 1024;

// A valid file padded with comment lines to `size` bytes.
std::string fileOfSize(std::size_t size) {
    std::string file =
        "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Tolvane\\Ostrel\\Primset\\VARNOK]\n"
        "\"LOGGING\"=\"ON\"\n;";
    // One byte is kept for the line end, so the result has exactly `size` bytes. `size` must
    // exceed the length of the text above, or the unsigned subtraction wraps round.
    file.append(size - file.size() - 1, 'x');
    return file + "\n";
}

TEST_F(RegistryStandIn, ReadsOnlyARegularFileOfAtMostOneMebibyte) {
    // The limit is inclusive: 1048576 bytes are read and one more is refused.
    writeFile("registry.reg", fileOfSize(kMebibyte));
    EXPECT_EQ(read(), "ON");
    writeFile("registry.reg", fileOfSize(kMebibyte + 1));
    EXPECT_EQ(read(), "");

    // Neither waits for a writer that never comes nor reads without end.
    std::filesystem::remove("registry.reg");
    ASSERT_EQ(mkfifo("registry.reg", 0600), 0);
    EXPECT_EQ(read(), "");
    std::filesystem::remove("registry.reg");
    // The open follows the link, so the device is what gets examined. Its reported size would not
    // exceed the limit; the check for a regular file is what keeps it from being read.
    std::filesystem::create_symlink("/dev/zero", "registry.reg");
    EXPECT_EQ(read(), "");
    std::filesystem::remove("registry.reg");
    std::filesystem::create_directory("registry.reg");
    EXPECT_EQ(read(), "");
}

// Key and value names match in any letter case, but the value keeps its own, hence "on" in the
// second case. The others cover CRLF line ends, backslash escapes and a UTF-8 byte order mark
// before the header.
TEST_F(RegistryStandIn, ReadsTheValueOfTheKeyIgnoringLetterCase) {
    struct Case {
        const char* file;
        const char* expected;
    } cases[] = {
        {"Windows Registry Editor Version 5.00\r\n\r\n"
         "[HKEY_CURRENT_USER\\Software\\Tolvane\\Ostrel\\Primset\\VARNOK]\r\n\"LOGGING\"="
         "\"ON\"\r\n",
         "ON"},
        {"REGEDIT4\n\n[hkey_current_user\\software\\tolvane\\ostrel\\primset\\varnok]\n"
         "\"logging\"=\"on\"\n",
         "on"},
        {"REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Tolvane\\Ostrel\\Primset\\VARNOK]\n"
         "\"Other\"=\"x\"\n\"LOGGING\"=\"a \\\"quoted\\\" back\\\\slash\"\n",
         "a \"quoted\" back\\slash"},
        {"\xEF\xBB\xBFWindows Registry Editor Version 5.00\n"
         "[HKEY_CURRENT_USER\\Software\\Tolvane\\Ostrel\\Primset\\VARNOK]\n\"LOGGING\"=\"ON\"\n",
         "ON"},
    };
    for (const Case& c : cases) {
        writeFile("registry.reg", c.file);
        EXPECT_EQ(read(), c.expected) << c.file;
    }
}

// `text` (UTF-8, at most two bytes a character) in UTF-16 with a byte order
// mark, little-endian as "reg export" writes it, or big-endian.
std::string utf16(const std::string& text, bool little) {
    std::string encoded = little ? "\xFF\xFE" : "\xFE\xFF";
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned code = static_cast<unsigned char>(text[at]);
        // Joins a two-byte sequence and steps over its second byte: C3 96 gives (3 << 6) | 0x16 =
        // 0xD6.
        if (code >= 0xC0)
            code = ((code & 0x1F) << 6) | (static_cast<unsigned char>(text[++at]) & 0x3F);
        const char high = static_cast<char>(code >> 8);
        const char low = static_cast<char>(code & 0xFF);
        // Building the pair from a list of characters keeps the zero high byte that an ASCII
        // character has.
        encoded += little ? std::string{low, high} : std::string{high, low};
    }
    return encoded;
}

TEST_F(RegistryStandIn, ReadsAnExportInUtf16) {
    const std::string exported =
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "[HKEY_CURRENT_USER\\Software\\Tolvane\\Ostrel\\Primset\\VARNOK]\r\n"
        "\"LOGGING\"=\"\xC3\x96N\"\r\n";
    writeFile("registry.reg", utf16(exported, true));
    EXPECT_EQ(read(), "\xC3\x96N");
    writeFile("registry.reg", utf16(exported, false));
    EXPECT_EQ(read(), "\xC3\x96N");
    // A half unit at the end changes nothing before it; a lone surrogate
    // stands as U+FFFD.
    writeFile("registry.reg", utf16(exported, true) + "x");
    EXPECT_EQ(read(), "\xC3\x96N");
    std::string lone = utf16(exported, true);
    // The text ends in five units, the value's two letters, the quote, CR and LF, so 10 bytes from
    // the end is the first letter. It becomes 0xD800, a high surrogate followed by N and not by a
    // low one. The length 2 is given because the first byte is zero.
    lone.replace(lone.size() - 10, 2, std::string("\x00\xD8", 2));
    writeFile("registry.reg", lone);
    EXPECT_EQ(read(), "\xEF\xBF\xBDN");
}

// Each file but the empty one lacks a single thing that a readable file needs, so an empty result
// shows that this very condition is checked.
TEST_F(RegistryStandIn, OtherKeysValuesAndHeadersReadEmpty) {
    const char* files[] = {
        // the value under another key
        "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Tolvane\\Ostrel\\Primset]\n\"LOGGING\"=\"ON\"\n",
        // another root
        "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software\\Tolvane\\Ostrel\\Primset\\VARNOK]\n"
        "\"LOGGING\"=\"ON\"\n",
        // the key without the value
        "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Tolvane\\Ostrel\\Primset\\VARNOK]\n\"X\"=\"ON\"\n",
        // the value after the key section ended
        "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Tolvane\\Ostrel\\Primset\\VARNOK]\n[HKEY_CURRENT_"
        "USER\\Other]\n\"LOGGING\"=\"ON\"\n",
        // not a registry file
        "[HKEY_CURRENT_USER\\Software\\Tolvane\\Ostrel\\Primset\\VARNOK]\n\"LOGGING\"=\"ON\"\n",
        // an unterminated string
        "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Tolvane\\Ostrel\\Primset\\VARNOK]\n\"LOGGING\"="
        "\"ON\n",
        "",
    };
    for (const char* file : files) {
        writeFile("registry.reg", file);
        EXPECT_EQ(read(), "") << file;
    }
}

}  // namespace
}  // namespace rovezizi
