#include "ReportText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace rovezizi {
namespace {

// Length of the valid UTF-8 sequence at `at`, 0 when there is none (an
// overlong form, a surrogate, a code point above U+10FFFF, a cut sequence).
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint32_t point = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07U;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0U) != 0x80) return 0;
        point = (point << 6U) | (byte(at + i) & 0x3FU);
    }
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    if (overlong || surrogate || point > 0x10FFFF) return 0;
    return length;
}

bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = sequenceLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

// Appends the UTF-8 form of code point `point`, below U+0800.
void appendTwoByte(std::string& out, unsigned point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
        return;
    }
    out += static_cast<char>(0xC0U | (point >> 6U));
    out += static_cast<char>(0x80U | (point & 0x3FU));
}

}  // namespace

std::string decimalText(double value) {
    std::string text;
    appendDecimal(text, value);
    return text;
}

void appendDecimal(std::string& out, double value) {
    // Most amounts are whole or have two decimals: when the value is exactly
    // the double nearest to n / 100 (and small enough that no other such
    // decimal is as near), that decimal with its trailing zeros dropped is
    // the shortest text that reads back as the value.
    const double hundredths = value * 100.0;
    if (hundredths >= 0.0 && hundredths < 1e15 && hundredths == std::floor(hundredths)) {
        const auto n = static_cast<std::uint64_t>(hundredths);
        if (static_cast<double>(n) / 100.0 == value) {
            out += std::to_string(n / 100);
            const auto cents = static_cast<unsigned>(n % 100);
            if (cents != 0) {
                out += '.';
                out += static_cast<char>('0' + cents / 10);
                if (cents % 10 != 0) out += static_cast<char>('0' + cents % 10);
            }
            return;
        }
    }
    // Room for the longest fixed form of a double (about 330 digits).
    std::array<char, 400> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::fixed);
    out.append(digits.data(), written.ptr);
}

std::string utf8Text(std::string_view bytes) {
    if (isUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) appendTwoByte(out, static_cast<unsigned char>(c));
    return out;
}

void appendJsonString(std::string& out, std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    const bool asIs = isUtf8(bytes);
    std::size_t run = 0;  // start of the bytes not yet appended
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const bool plain = byte >= 0x20 && byte != '"' && byte != '\\' && (asIs || byte < 0x80);
        if (plain) continue;
        out.append(bytes.data() + run, i - run);
        run = i + 1;
        switch (byte) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += kHex[byte >> 4U];
                    out += kHex[byte & 0xFU];
                } else {
                    appendTwoByte(out, byte);
                }
        }
    }
    out.append(bytes.data() + run, bytes.size() - run);
    out += '"';
}

std::string htmlText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                if (byte < 0x20 && c != '\t') {
                    // U+2400 and on: the control pictures, E2 90 80 + byte.
                    out += "\xE2\x90";
                    out += static_cast<char>(0x80U + byte);
                } else if (byte == 0x7F) {
                    out += "\xE2\x90\xA1";
                } else {
                    out += c;
                }
        }
    }
    return out;
}

}  // namespace rovezizi
