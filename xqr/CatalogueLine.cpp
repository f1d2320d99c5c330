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

// The cursor of the full split: the rest of the line, which a quoted field
// is unquoted into in place.
struct LineCursor {
    char* position;
    char* end;

    void skipBlanks() {
        while (position < end && isBlank(*position)) ++position;
    }
};

// A quoted field from just after its opening quote: its two quotes for one
// unquoted in place, up to its closing quote and the blanks after it. The
// text that says what is wrong, or null.
const char* readQuotedField(LineCursor& cursor, CatalogueField& field) {
    field.quoted = true;
    char* const start = cursor.position;
    char* written = start;
    for (;;) {
        if (cursor.position == cursor.end) return "opens a quote that is not closed";
        if (*cursor.position == '"') {
            if (cursor.position + 1 == cursor.end || cursor.position[1] != '"') break;
            ++cursor.position;  // the first of two quotes
        }
        *written++ = *cursor.position++;
    }
    ++cursor.position;  // the closing quote
    field.text = std::string_view(start, static_cast<std::size_t>(written - start));
    cursor.skipBlanks();
    if (cursor.position < cursor.end && *cursor.position != ',') {
        return "has text after its closing quote";
    }
    return nullptr;
}

// An unquoted field up to the next comma, without its trailing blanks; the
// text that says what is wrong, or null.
const char* readPlainField(LineCursor& cursor, CatalogueField& field) {
    char* comma = static_cast<char*>(
        std::memchr(cursor.position, ',', static_cast<std::size_t>(cursor.end - cursor.position)));
    if (comma == nullptr) comma = cursor.end;
    char* last = comma;
    while (last > cursor.position && isBlank(last[-1])) --last;
    field.text =
        std::string_view(cursor.position, static_cast<std::size_t>(last - cursor.position));
    cursor.position = comma;
    if (field.text.find('"') != std::string_view::npos) {
        return "holds a quote but does not start with one";
    }
    return nullptr;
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
    LineCursor cursor{line, line + length};
    for (;;) {
        CatalogueField field;
        cursor.skipBlanks();
        const bool quoted = cursor.position < cursor.end && *cursor.position == '"';
        if (quoted) ++cursor.position;
        const char* wrong = quoted ? readQuotedField(cursor, field) : readPlainField(cursor, field);
        if (wrong != nullptr) {
            problem = "field " + std::to_string(fields.size() + 1) + " " + wrong;
            return false;
        }
        fields.push_back(field);
        if (cursor.position >= cursor.end) return true;
        ++cursor.position;  // the comma
    }
}

}  // namespace rovezizi::xqr
