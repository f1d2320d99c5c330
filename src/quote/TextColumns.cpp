/*
 * Decides whether a quote's columns are counted in bytes or in UTF-8 characters, and measures text
 * by that choice. ColumnCountCheck gathers its verdict over one or more line lists, skipping ASCII
 * runs quickly and validating the other sequences; the measuring functions then take the resulting
 * ColumnCount and do no validation themselves.
 */
#include "quote/TextColumns.h"

#include <cstdint>
#include <cstring>

namespace rovezizi {

namespace {

// The length of the run of ASCII bytes at `at` of `text`, taken 8 bytes at a
// time: almost every byte of a quote is one.
std::size_t asciiRunAt(std::string_view text, std::size_t at) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080U;
    const std::size_t begin = at;
    for (std::uint64_t eight = 0; at + sizeof eight <= text.size(); at += sizeof eight) {
        // Copying the bytes allows any alignment. The mask is the same in each byte, so byte order
        // does not matter; the byte loop below finds the exact end.
        std::memcpy(&eight, text.data() + at, sizeof eight);
        if ((eight & kHighBits) != 0) break;
    }
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80U) ++at;
    return at - begin;
}

bool continuesSequence(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// The length of the valid UTF-8 sequence at `at` of `text`; 0 when none
// starts there (overlong forms, surrogates and values past U+10FFFF
// included).
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80U) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80U;
    unsigned char high = 0xBFU;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms.
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        // The second byte carries the limits: 0xE0 0x80 would be overlong, 0xED 0xA0 a surrogate.
        if (lead == 0xE0U) low = 0xA0U;
        if (lead == 0xEDU) high = 0x9FU;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        if (lead == 0xF0U) low = 0x90U;
        if (lead == 0xF4U) high = 0x8FU;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if (second < low || second > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!continuesSequence(text[at + i])) return 0;
    }
    return length;
}

}  // namespace

void ColumnCountCheck::add(const QuoteLines& lines) {
    for (const std::string_view line : lines) {
        for (std::size_t at = 0; valid_ && at < line.size();) {
            at += asciiRunAt(line, at);
            if (at == line.size()) break;
            const std::size_t length = sequenceLength(line, at);
            // A length of 0 would not advance `at`; clearing `valid_` ends the loop. It stays
            // cleared for later lists too.
            valid_ = length != 0;
            multibyte_ = multibyte_ || length > 1;
            at += length;
        }
        if (!valid_) return;
    }
}

ColumnCount ColumnCountCheck::count() const {
    return valid_ && multibyte_ ? ColumnCount::utf8Characters : ColumnCount::bytes;
}

ColumnCount columnCountOf(const QuoteLines& lines) {
    ColumnCountCheck check;
    check.add(lines);
    return check.count();
}

std::size_t columnsOf(std::string_view text, ColumnCount count) {
    if (count == ColumnCount::bytes) return text.size();
    std::size_t columns = 0;
    for (const char c : text) {
        if (!continuesSequence(c)) ++columns;
    }
    return columns;
}

std::size_t columnAt(std::string_view line, std::size_t offset, ColumnCount count) {
    // For "€ 1" and offset 4, the first four bytes hold two characters, so the column is 3;
    // counted in bytes it is 5. `offset` must not exceed the line's length.
    return columnsOf(line.substr(0, offset), count) + 1;
}

}  // namespace rovezizi
