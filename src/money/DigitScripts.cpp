/*
 * Converts between Latin digits and those of other scripts in UTF-8 text. Each script is known
 * only by its zero, and its ten digits follow in code point order, so a digit's value is its
 * distance from that zero. Reading decodes one sequence and searches the table of zeros; writing
 * adds the value to the zero and encodes the sum. The conversion to Latin digits also records
 * where each byte came from, so that offsets can be mapped back.
 */
#include "money/DigitScripts.h"

#include <algorithm>

namespace rovezizi {

namespace {

// The zeros of the scripts known, besides Latin.
constexpr std::uint32_t kZeros[] = {
    0x0660,   // Arabic-Indic
    0x06F0,   // Extended Arabic-Indic
    0x07C0,   // NKo
    0x0966,   // Devanagari
    0x09E6,   // Bengali
    0x0A66,   // Gurmukhi
    0x0AE6,   // Gujarati
    0x0B66,   // Oriya
    0x0BE6,   // Tamil
    0x0C66,   // Telugu
    0x0CE6,   // Kannada
    0x0D66,   // Malayalam
    0x0E50,   // Thai
    0x0ED0,   // Lao
    0x0F20,   // Tibetan
    0x1040,   // Myanmar
    0x17E0,   // Khmer
    0x1810,   // Mongolian
    0x1C50,   // Ol Chiki
    0xABF0,   // Meetei Mayek
    0x11136,  // Chakma
    0x1E950,  // Adlam
};

// The code point of the UTF-8 sequence at `at` and its length; length 0
// for a byte that starts none.
struct CodePoint {
    std::uint32_t value = 0;
    std::size_t length = 0;
};

// Requires `at` to be inside the text. The bytes D9 A3 give 0x19 from the lead, shifted to 0x640,
// then 0x23 from the second byte: 0x663.
CodePoint codePointAt(std::string_view text, std::size_t at) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    std::uint32_t value = 0;
    // C0 and C1 are left out because they could only start overlong forms; beyond F4 lie values
    // above U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07U;
    } else {
        return {};
    }
    // A sequence cut off by the end of the text counts as no code point, which also keeps the loop
    // below in bounds.
    if (at + length > text.size()) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0U) != 0x80U) return {};
        value = (value << 6U) | (byte(at + i) & 0x3FU);
    }
    return {value, length};
}

std::string utf8Of(std::uint32_t value) {
    std::string bytes;
    if (value < 0x80) {
        bytes += static_cast<char>(value);
    } else if (value < 0x800) {
        bytes += static_cast<char>(0xC0U | (value >> 6U));
        bytes += static_cast<char>(0x80U | (value & 0x3FU));
    } else if (value < 0x10000) {
        bytes += static_cast<char>(0xE0U | (value >> 12U));
        bytes += static_cast<char>(0x80U | ((value >> 6U) & 0x3FU));
        bytes += static_cast<char>(0x80U | (value & 0x3FU));
    } else {
        bytes += static_cast<char>(0xF0U | (value >> 18U));
        bytes += static_cast<char>(0x80U | ((value >> 12U) & 0x3FU));
        bytes += static_cast<char>(0x80U | ((value >> 6U) & 0x3FU));
        bytes += static_cast<char>(0x80U | (value & 0x3FU));
    }
    return bytes;
}

}  // namespace

DigitAt digitAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return {};
    const char c = text[at];
    if (c >= '0' && c <= '9') return {static_cast<unsigned>(c - '0'), kLatinZero, 1};
    const CodePoint point = codePointAt(text, at);
    if (point.length == 0) return {};
    for (const std::uint32_t zero : kZeros) {
        // 0x663 falls in the range from 0x660 to 0x669 and gives the value 3.
        if (point.value >= zero && point.value <= zero + 9) {
            return {point.value - zero, zero, point.length};
        }
    }
    return {};
}

std::string digitOf(std::uint32_t zero, unsigned value) {
    // A value above 9 is written as 9, so the result never leaves the script's digits.
    return utf8Of(zero + std::min(value, 9U));
}

std::string inScript(std::string_view text, std::uint32_t zero) {
    if (zero == kLatinZero) return std::string(text);
    std::string written;
    // Three bytes suffice for most scripts here; with the four-byte ones the string may have to
    // grow.
    written.reserve(text.size() * 3);
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            written += digitOf(zero, static_cast<unsigned>(c - '0'));
        } else {
            // Bytes of multibyte marks are copied unchanged, as none of them can equal an ASCII
            // digit.
            written += c;
        }
    }
    return written;
}

LatinDigits latinDigits(std::string_view text) {
    LatinDigits latin;
    latin.text.reserve(text.size());
    latin.original.reserve(text.size() + 1);
    for (std::size_t at = 0; at < text.size();) {
        const DigitAt digit = digitAt(text, at);
        // Latin digits have length 1 and take the plain path below, so they do not set `changed`.
        if (digit.length > 1) {
            latin.text += static_cast<char>('0' + digit.value);
            // One output byte stands for the whole sequence: D9 A3 followed by "x" becomes "3x"
            // with offsets 0, 2 and 3.
            latin.original.push_back(at);
            latin.changed = true;
            at += digit.length;
            continue;
        }
        latin.text += text[at];
        latin.original.push_back(at);
        ++at;
    }
    // The extra entry lets an end offset just past the last byte be mapped back too; an empty text
    // still gets this one.
    latin.original.push_back(text.size());
    return latin;
}

}  // namespace rovezizi
