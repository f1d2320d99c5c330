#include "xqr/CatalogueLine.h"

#include <cstdint>
#include <cstring>

namespace rovezizi::xqr {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Eight characters at a time: the bytes of a word that are zero, as their
// high bits. Exact for every byte, as no sum carries into the next one.
constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;

std::uint64_t zeroBytes(std::uint64_t word) {
    return ~(((word & kLowBits) + kLowBits) | word | kLowBits);
}

std::uint64_t bytesEqualTo(std::uint64_t word, char c) {
    return zeroBytes(word ^ (kEveryByte * static_cast<unsigned char>(c)));
}

// A line without quotes and zero bytes, as nearly every line of a catalogue
// is, in one pass: fields between commas, without their blanks. False, with
// `fields` in no particular state, at the first quote or zero byte, which
// only the full split below handles. The commas are found a word at a time;
// the byte of a high bit is its place in the word as the little-endian
// machines we build for load it.
bool splitPlainLine(const char* line, std::size_t length, std::vector<CatalogueField>& fields) {
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "bytes are found by their bits");
    fields.clear();
    const char* start = line;
    const auto endField = [&start, &fields](const char* comma) {
        const char* first = start;
        const char* last = comma;
        while (first < last && isBlank(*first)) ++first;
        while (last > first && isBlank(last[-1])) --last;
        fields.push_back({std::string_view(first, static_cast<std::size_t>(last - first)), false});
        start = comma + 1;
    };
    std::size_t at = 0;
    for (; at + 8 <= length; at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, line + at, 8);
        if ((bytesEqualTo(word, '"') | zeroBytes(word)) != 0) return false;
        for (std::uint64_t commas = bytesEqualTo(word, ','); commas != 0; commas &= commas - 1) {
            endField(line + at + static_cast<std::size_t>(__builtin_ctzll(commas)) / 8);
        }
    }
    for (; at < length; ++at) {
        const char c = line[at];
        if (c == '"' || c == '\0') return false;
        if (c == ',') endField(line + at);
    }
    endField(line + length);
    return true;
}

}  // namespace

bool splitCatalogueLine(char* line, std::size_t length, std::vector<CatalogueField>& fields,
                        std::string& problem) {
    if (splitPlainLine(line, length, fields)) return true;
    fields.clear();
    if (std::memchr(line, '\0', length) != nullptr) {
        problem = "the line holds a zero byte";
        return false;
    }
    char* const end = line + length;
    char* position = line;
    for (;;) {
        const auto fail = [&](const char* what) {
            problem = "field " + std::to_string(fields.size() + 1) + " " + what;
            return false;
        };
        CatalogueField field;
        while (position < end && isBlank(*position)) ++position;
        if (position < end && *position == '"') {
            field.quoted = true;
            char* const start = ++position;
            char* written = start;
            for (;;) {
                if (position == end) return fail("opens a quote that is not closed");
                if (*position == '"') {
                    if (position + 1 == end || position[1] != '"') break;
                    ++position;  // the first of two quotes
                }
                *written++ = *position++;
            }
            ++position;  // the closing quote
            field.text = std::string_view(start, static_cast<std::size_t>(written - start));
            while (position < end && isBlank(*position)) ++position;
            if (position < end && *position != ',') return fail("has text after its closing quote");
        } else {
            char* comma = static_cast<char*>(
                std::memchr(position, ',', static_cast<std::size_t>(end - position)));
            if (comma == nullptr) comma = end;
            char* last = comma;
            while (last > position && isBlank(last[-1])) --last;
            field.text = std::string_view(position, static_cast<std::size_t>(last - position));
            if (field.text.find('"') != std::string_view::npos) {
                return fail("holds a quote but does not start with one");
            }
            position = comma;
        }
        fields.push_back(field);
        if (position >= end) return true;
        ++position;  // the comma
    }
}

}  // namespace rovezizi::xqr
