// The registry stand-in on POSIX systems: a registry export file (.reg) that
// a person writes by hand or exports from Windows.
#include "platform/Registry.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace rovezizi {
namespace {

std::string registryFileName() {
    if (const char* named = std::getenv("ROVEZIZI_REGISTRY"); named != nullptr && *named != '\0') {
        return named;
    }
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0') {
        return std::string(config) + "/rovezizi/registry.reg";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.config/rovezizi/registry.reg";
    }
    return std::string();
}

// The stand-in file is a hand-written text of a few lines; anything larger is
// not one and is not read.
constexpr std::size_t kMaxRegistryFileSize = std::size_t{1024} * 1024;

// The whole content of `name` when it is a regular file of at most `limit`
// bytes; false for anything else (missing, unreadable, too large, or a FIFO,
// device or folder, whose opening never blocks and which is never read).
bool readSmallFile(const std::string& name, std::size_t limit, std::string& content) {
    const int file = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return false;
    struct stat status;
    bool ok = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
              static_cast<unsigned long long>(status.st_size) <= limit;
    content.clear();
    char block[8192];
    while (ok) {
        const ssize_t got = ::read(file, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        // A file that grew since it was measured is still held to the limit.
        ok = content.size() + static_cast<std::size_t>(got) <= limit;
        if (ok) content.append(block, static_cast<std::size_t>(got));
    }
    ::close(file);
    return ok;
}

char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiUpper(a[i]) != asciiUpper(b[i])) return false;
    }
    return true;
}

std::string rootName(RegistryRoot root) {
    switch (root) {
        case RegistryRoot::CurrentUser:
            return "HKEY_CURRENT_USER";
    }
    return std::string();
}

void appendUtf8(char32_t code, std::string& text) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Windows' "reg export" writes UTF-16 (little-endian, with a byte order
// mark); such a file is read as the same text in UTF-8. A half unit at the
// end is dropped and a lone surrogate becomes U+FFFD. Any other file is
// returned as it is.
std::string asUtf8(const std::string& content) {
    const bool little = content.compare(0, 2, "\xFF\xFE") == 0;
    if (!little && content.compare(0, 2, "\xFE\xFF") != 0) return content;
    const auto unitAt = [&content, little](std::size_t at) {
        const auto first = static_cast<unsigned char>(content[at]);
        const auto second = static_cast<unsigned char>(content[at + 1]);
        return static_cast<char32_t>(little ? first | (second << 8) : (first << 8) | second);
    };
    std::string text;
    text.reserve(content.size() / 2);
    for (std::size_t at = 2; at + 1 < content.size(); at += 2) {
        char32_t code = unitAt(at);
        if (code >= 0xD800 && code < 0xDC00 && at + 3 < content.size()) {
            const char32_t low = unitAt(at + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                at += 2;
            }
        }
        if (code >= 0xD800 && code < 0xE000) code = 0xFFFD;
        appendUtf8(code, text);
    }
    return text;
}

void dropLineEnd(std::string& line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
}

// Reads a quoted .reg string starting at line[pos] (the opening quote).
// Gives false when the quote is not closed. `pos` ends after the closing quote.
bool readQuoted(const std::string& line, std::size_t& pos, std::string& text) {
    if (pos >= line.size() || line[pos] != '"') return false;
    text.clear();
    for (++pos; pos < line.size(); ++pos) {
        char c = line[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c == '\\' && pos + 1 < line.size()) c = line[++pos];
        text += c;
    }
    return false;
}

}  // namespace

std::string readRegistryString(RegistryRoot root, const std::string& subkey,
                               const std::string& valueName) {
    const std::string fileName = registryFileName();
    if (fileName.empty()) return std::string();
    std::string content;
    if (!readSmallFile(fileName, kMaxRegistryFileSize, content)) return std::string();
    std::istringstream file(asUtf8(content));

    std::string line;
    if (!std::getline(file, line)) return std::string();
    dropLineEnd(line);
    if (line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    if (line != "Windows Registry Editor Version 5.00" && line != "REGEDIT4") return std::string();

    const std::string wantedKey = "[" + rootName(root) + "\\" + subkey + "]";
    bool inKey = false;
    while (std::getline(file, line)) {
        dropLineEnd(line);
        if (!line.empty() && line[0] == '[') {
            inKey = equalIgnoringCase(line, wantedKey);
            continue;
        }
        if (!inKey) continue;
        std::size_t pos = 0;
        std::string name;
        std::string text;
        if (!readQuoted(line, pos, name) || !equalIgnoringCase(name, valueName)) continue;
        if (pos >= line.size() || line[pos] != '=') continue;
        ++pos;
        if (readQuoted(line, pos, text)) return text.substr(0, text.find('\0'));
        return std::string();
    }
    return std::string();
}

}  // namespace rovezizi
