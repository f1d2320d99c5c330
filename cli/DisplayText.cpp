/*
 * Turns raw bytes and column numbers into text for people. Both quoting functions send each byte
 * through appendEscaped with their own quote character, so only the quote that encloses the text
 * gets a backslash.
 */
#include "DisplayText.h"

#include <cstdio>

namespace rovezizi {
namespace {

void appendEscaped(std::string& out, char c, char quote) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == quote || c == '\\') {
        out += '\\';
        out += c;
    } else if (c == '\t') {
        out += "\\t";
    } else if (c == '\r') {
        out += "\\r";
    } else if (c == '\n') {
        out += "\\n";
    } else if (byte < 32 || byte > 126) {
        // Room for the backslash, the x, two hex digits and the final zero: byte 0xE9 gives \xE9.
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(byte));
        out += escape;
    } else {
        out += c;
    }
}

}  // namespace

std::string quotedText(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) appendEscaped(out, c, '"');
    return out + "\"";
}

std::string quotedCharacter(char c) {
    std::string out = "'";
    appendEscaped(out, c, '\'');
    return out + "'";
}

std::string columnRange(std::size_t column, std::size_t width) {
    if (width == 0) return std::to_string(column) + "-";
    if (width == 1) return std::to_string(column);
    // The last column is counted in, hence the minus 1.
    return std::to_string(column) + "-" + std::to_string(column + width - 1);
}

}  // namespace rovezizi
