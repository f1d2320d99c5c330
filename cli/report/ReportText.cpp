/*
 * Turns amounts and raw bytes into the text forms the reports need: shortest plain decimals,
 * UTF-8, JSON strings and HTML text. The write functions fill a buffer whose size the caller
 * guarantees and return the new end, while the append functions wrap them for a std::string. UTF-8
 * validity is decided for a whole text and never byte by byte, so one text is never read in two
 * encodings.
 */
#include "ReportText.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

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
    // C0 and C1 could only start overlong forms and F5 upward only code points above U+10FFFF, so
    // they fall through to 0, as does a stray continuation byte.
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
    // Must come before the loop, which would otherwise read past the end of a cut sequence.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0U) != 0x80) return 0;
        point = (point << 6U) | (byte(at + i) & 0x3FU);
    }
    // Two-byte forms need no check here, as a lead from C2 gives at least 0x80. For E0 80 AF the
    // point is 0x2F, below 0x800, so it is refused as overlong.
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    if (overlong || surrogate || point > 0x10FFFF) return 0;
    return length;
}

// An empty text counts as valid. The step is the whole sequence, so continuation bytes are never
// tested as leads.
bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = sequenceLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

// Writes the UTF-8 form of code point `point`, below U+0800, at `at`;
// gives the end.
char* writeTwoByte(char* at, unsigned point) {
    if (point < 0x80) {
        *at++ = static_cast<char>(point);
        return at;
    }
    *at++ = static_cast<char>(0xC0U | (point >> 6U));
    *at++ = static_cast<char>(0x80U | (point & 0x3FU));
    return at;
}

}  // namespace

std::string decimalText(double value) {
    std::string text;
    appendDecimal(text, value);
    return text;
}

void appendDecimal(std::string& out, double value) {
    std::array<char, kDecimalTextMost> text{};
    out.append(text.data(),
               static_cast<std::size_t>(writeDecimal(text.data(), value) - text.data()));
}

char* writeDecimal(char* at, double value) {
    const auto digits = [&at](std::uint64_t number) {
        return std::to_chars(at, at + kDecimalTextMost, number).ptr;
    };
    // Negative numbers, infinities and NaN fail this test and take the general conversion. The
    // upper bound also keeps the casts to a 64-bit integer in range.
    if (value >= 0.0 && value < 1e15) {
        // A whole amount reads back from its digits alone.
        const auto whole = static_cast<std::uint64_t>(value);
        if (static_cast<double>(whole) == value) return digits(whole);
        // Most other amounts have two decimals: when the value is exactly
        // the double nearest to n / 100 (and small enough that no other such
        // decimal is as near), that decimal with its trailing zeros dropped
        // is the shortest text that reads back as the value.
        const double hundredths = value * 100.0;
        // Both comparisons are needed: the product can round to a whole number although the value
        // is not the double for n / 100. For 1234.5, n is 123450, giving 1234, then cents 50,
        // written as ".5". For 0.1 + 0.2 the product lies just above 30, so the general conversion
        // is used.
        const auto n = static_cast<std::uint64_t>(hundredths);
        if (hundredths < 1e15 && static_cast<double>(n) == hundredths &&
            static_cast<double>(n) / 100.0 == value) {
            char* end = digits(n / 100);
            const auto cents = static_cast<unsigned>(n % 100);
            *end++ = '.';
            *end++ = static_cast<char>('0' + cents / 10);
            // Cents of 5 give ".05". Cents of 0 do not occur, because whole amounts returned
            // earlier.
            if (cents % 10 != 0) *end++ = static_cast<char>('0' + cents % 10);
            return end;
        }
    }
    // Without a precision, to_chars gives the shortest digits that read back. The largest double
    // has 309 digits before the point, so the buffer is long enough.
    return std::to_chars(at, at + kDecimalTextMost, value, std::chars_format::fixed).ptr;
}

std::string utf8Text(std::string_view bytes) {
    if (isUtf8(bytes)) return std::string(bytes);
    std::string out;
    // Two bytes for each input byte is the most this reading can produce.
    out.reserve(bytes.size() * 2);
    std::array<char, 2> utf8{};
    for (const char c : bytes) {
        const char* end = writeTwoByte(utf8.data(), static_cast<unsigned char>(c));
        out.append(utf8.data(), static_cast<std::size_t>(end - utf8.data()));
    }
    return out;
}

void appendJsonString(std::string& out, std::string_view bytes) {
    const std::size_t start = out.size();
    // Grows to the worst case, writes in place and then cuts back to the real end. Four bytes
    // reserve 26: two quotes and six for each byte.
    out.resize(start + jsonStringMost(bytes.size()));
    char* const end = writeJsonString(out.data() + start, bytes);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

// Plain bytes are not copied one at a time: they collect in a run that is copied when a byte needs
// another form, and once more at the end.
char* writeJsonString(char* at, std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto copy = [&at](const char* from, std::size_t count) {
        // An empty view may hold a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (count == 0) return;
        std::memcpy(at, from, count);
        at += count;
    };
    *at++ = '"';
    // Whether the bytes are UTF-8 is asked once, at the first byte above 127.
    enum class Form { unknown, utf8, singleByte } form = Form::unknown;
    std::size_t run = 0;  // start of the bytes not yet written
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\' && byte < 0x80) continue;
        if (byte >= 0x80) {
            if (form == Form::unknown) form = isUtf8(bytes) ? Form::utf8 : Form::singleByte;
            // In valid UTF-8 the high bytes stay in the run and are copied unchanged.
            if (form == Form::utf8) continue;
        }
        copy(bytes.data() + run, i - run);
        // The run restarts after this byte, which the switch writes in its new form.
        run = i + 1;
        switch (byte) {
            case '"':
                copy("\\\"", 2);
                break;
            case '\\':
                copy("\\\\", 2);
                break;
            case '\n':
                copy("\\n", 2);
                break;
            case '\r':
                copy("\\r", 2);
                break;
            case '\t':
                copy("\\t", 2);
                break;
            default:
                if (byte < 0x20) {
                    copy("\\u00", 4);
                    *at++ = kHex[byte >> 4U];
                    *at++ = kHex[byte & 0xFU];
                } else {
                    at = writeTwoByte(at, byte);
                }
        }
    }
    copy(bytes.data() + run, bytes.size() - run);
    *at++ = '"';
    return at;
}

// Works byte by byte and does not check the encoding, so the caller passes the text through
// utf8Text first.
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
                // Line breaks are included: a newline, 0x0A, becomes E2 90 8A and does not break
                // the line in the page.
                if (byte < 0x20 && c != '\t') {
                    // U+2400 and on: the control pictures, E2 90 80 + byte.
                    out += "\xE2\x90";
                    out += static_cast<char>(0x80U + byte);
                } else if (byte == 0x7F) {
                    // DEL has its picture at U+2421, outside the run that the sum above reaches.
                    out += "\xE2\x90\xA1";
                } else {
                    out += c;
                }
        }
    }
    return out;
}

}  // namespace rovezizi
