#include "xqr/CatalogueLine.h"

#include <array>
#include <cstring>

namespace rovezizi {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The characters that end the plain scan below: a comma ends a field, a
// quote or a zero byte the plain split.
constexpr std::array<bool, 256> stopsOfPlainScan() {
    std::array<bool, 256> stops{};
    stops[static_cast<unsigned char>(',')] = true;
    stops[static_cast<unsigned char>('"')] = true;
    stops[0] = true;
    return stops;
}
constexpr std::array<bool, 256> kStops = stopsOfPlainScan();

// A line without quotes and zero bytes, as nearly every line of a catalogue
// is, in one pass: fields between commas, without their blanks. False, with
// `fields` in no particular state, at the first quote or zero byte, which
// only the full split below handles.
bool splitPlainLine(const char* line, std::size_t length, std::vector<CatalogueField>& fields) {
    fields.clear();
    const char* const end = line + length;
    const char* start = line;
    for (const char* position = line;; ++position) {
        while (position < end && !kStops[static_cast<unsigned char>(*position)]) ++position;
        if (position < end && *position != ',') return false;
        const char* first = start;
        const char* last = position;
        while (first < last && isBlank(*first)) ++first;
        while (last > first && isBlank(last[-1])) --last;
        fields.push_back({std::string_view(first, static_cast<std::size_t>(last - first)), false});
        if (position == end) return true;
        start = position + 1;
    }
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

}  // namespace rovezizi
