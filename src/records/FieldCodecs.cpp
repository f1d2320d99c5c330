#include "records/FieldCodecs.h"

#include <algorithm>
#include <cstring>

namespace rovezizi {

namespace {

constexpr std::size_t kSecurityTextWidth = 22;
constexpr std::size_t kMaxDigits = 10;  // 4294967295

// The characters of a field that lie before the end of the record's text.
struct Span {
    // Points into the record's own text, or at an empty literal when nothing is readable; it is
    // never null, so callers can do pointer arithmetic on it without a check.
    const char* data;
    std::size_t size;
};

// With the text "0812 4A", a zero byte at 7 and more characters after it, column 5 of width 5
// gives the two characters "4A", and column 9 gives none although the record is longer than that.
Span readable(const ConfigRecord& record, std::size_t column, std::size_t width) {
    const std::size_t length = record.length();
    if (column >= length) {
        return {"", 0};
    }
    // The width is cut against what remains before it is added to the column, so a width of npos,
    // as tailField passes, cannot overflow the sum.
    std::size_t end = column + std::min(width, length - column);
    const char* text = record.text();
    // A zero byte anywhere before the field's end ends the text there.
    if (const void* zero = std::memchr(text, '\0', end)) {
        end = static_cast<std::size_t>(static_cast<const char*>(zero) - text);
        // The zero byte may lie before the field itself; without this test the size below would
        // wrap to a huge value.
        if (column >= end) {
            return {"", 0};
        }
    }
    return {text + column, end - column};
}

// How many of a field's `width` positions lie inside the record.
std::size_t writableRoom(const ConfigRecord& record, std::size_t column, std::size_t width) {
    // Uses the record's full length, not its first zero byte: a setter may write behind a zero
    // byte, where the getters do not see the result.
    const std::size_t length = record.length();
    return column >= length ? 0 : std::min(width, length - column);
}

// Lays `text` out in a field of `width` characters (right- or left-justified,
// cut to `width`) and writes the first `room` positions of that layout.
void placeText(char* field, std::size_t room, const char* text, std::size_t width, char fill,
               bool right) {
    // A null text leaves the field alone, whereas an empty text goes on and fills the whole width.
    if (field == nullptr || text == nullptr || width == 0) {
        return;
    }
    const std::size_t textLength = std::strlen(text);
    // The lead comes from the full width and not from `room`, so a field cut by the record's end
    // keeps its alignment. "7" in width 4 with fill '0' has a lead of 3; with room for 2
    // characters only "00" is written and the digit falls outside.
    const std::size_t lead = right && textLength < width ? width - textLength : 0;
    const std::size_t end = std::min(room, width);
    // Fill before the text, the text, fill after it, each cut at `end`.
    const std::size_t textBegin = std::min(lead, end);
    // A text longer than the field ends at `end` too, which keeps its first characters: "ABCDEFG"
    // in width 4 gives "ABCD".
    const std::size_t textEnd = std::min(lead + textLength, end);
    std::memset(field, fill, textBegin);
    std::memcpy(field + textBegin, text, textEnd - textBegin);
    std::memset(field + textEnd, fill, end - textEnd);
}

// Produces the digits from the last to the first at the back of a local buffer, then lets
// placeText justify and cut them. 123456 in width 3 comes out as "123".
void placeNumber(char* field, std::size_t room, std::uint32_t value, std::size_t width, char fill) {
    char digits[kMaxDigits + 1];
    std::size_t start = kMaxDigits;
    digits[kMaxDigits] = '\0';
    // The loop body runs at least once, so 0 gives the digit "0" and not an empty text.
    do {
        digits[--start] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    placeText(field, room, digits + start, width, fill, true);
}

bool isTrailingBlank(char c) {
    return c == ' ' || c == '\n' || c == '\r';
}

// The bounds [first, last) of `text` (of `size` characters) without its
// leading spaces and trailing spaces, line feeds and carriage returns.
void trimBounds(const char* text, std::size_t size, std::size_t& first, std::size_t& last) {
    first = 0;
    while (first < size && text[first] == ' ') {
        ++first;
    }
    last = size;
    // Stopping at `first` keeps the bounds in order for a text of blanks only: five spaces give
    // first = last = 5, an empty range.
    while (last > first && isTrailingBlank(text[last - 1])) {
        --last;
    }
}

void writeText(ConfigRecord& record, std::size_t column, std::size_t width, const std::string& text,
               char fill, bool right) {
    const std::size_t room = writableRoom(record, column, width);
    // Without room the column may lie past the record's end, so no pointer is formed from it. The
    // text is passed as a C string and therefore ends at its first zero byte, which keeps zero
    // bytes out of the record.
    if (room > 0) {
        placeText(record.mutableText() + column, room, text.c_str(), width, fill, right);
    }
}

}  // namespace

void putNumber(std::uint32_t value, char* field, std::size_t width, char fill) {
    placeNumber(field, width, value, width, fill);
}

std::uint32_t getNumber(const char* field, std::size_t width) {
    if (field == nullptr) {
        return 0;
    }
    std::size_t i = 0;
    while (i < width && field[i] == ' ') {
        ++i;
    }
    std::uint32_t value = 0;
    // The width is tested before the character is read, so the field needs no terminating zero.
    // The arithmetic is unsigned and wraps: "4294967296" reads as 0.
    for (; i < width && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10u + static_cast<std::uint32_t>(field[i] - '0');
    }
    return value;
}

std::uint32_t numberField(const ConfigRecord& record, std::size_t column, std::size_t width) {
    const Span field = readable(record, column, width);
    // The span's size, not `width`, bounds the read, so digits behind the record's end or first
    // zero byte do not count; an empty span reads as 0.
    return getNumber(field.data, field.size);
}

void setNumberField(ConfigRecord& record, std::size_t column, std::size_t width,
                    std::uint32_t value, char fill) {
    const std::size_t room = writableRoom(record, column, width);
    if (room > 0) {
        // Both `room` and `width` are handed on: 12345 in a field of 5 with 2 columns left writes
        // "12", the start of the full layout.
        placeNumber(record.mutableText() + column, room, value, width, fill);
    }
}

void setOptionalNumberField(ConfigRecord& record, std::size_t column, std::size_t width,
                            std::uint32_t value) {
    if (value == 0) {
        // An empty text makes placeText write nothing but fill, which blanks the field.
        writeText(record, column, width, std::string(), ' ', true);
    } else {
        setNumberField(record, column, width, value);
    }
}

std::string textField(const ConfigRecord& record, std::size_t column, std::size_t width) {
    // Copies the characters, so unlike the view the result outlives later changes to the record.
    return std::string(textView(record, column, width));
}

std::string_view textView(const ConfigRecord& record, std::size_t column, std::size_t width) {
    const Span field = readable(record, column, width);
    std::size_t first = 0;
    std::size_t last = 0;
    trimBounds(field.data, field.size, first, last);
    return std::string_view(field.data + first, last - first);
}

std::string rawTextField(const ConfigRecord& record, std::size_t column, std::size_t width) {
    return std::string(rawTextView(record, column, width));
}

std::string_view rawTextView(const ConfigRecord& record, std::size_t column, std::size_t width) {
    const Span field = readable(record, column, width);
    return std::string_view(field.data, field.size);
}

void setLeftField(ConfigRecord& record, std::size_t column, std::size_t width,
                  const std::string& text, char fill) {
    writeText(record, column, width, text, fill, false);
}

void setRightField(ConfigRecord& record, std::size_t column, std::size_t width,
                   const std::string& text, char fill) {
    writeText(record, column, width, text, fill, true);
}

char codeField(const ConfigRecord& record, std::size_t column) {
    const Span field = readable(record, column, 1);
    // A missing character reads as a space, so callers cannot tell it from a stored one; flagField
    // then gives false and digitField looks the space up in its map.
    return field.size == 0 ? ' ' : field.data[0];
}

void setCharacterField(ConfigRecord& record, std::size_t column, char c) {
    // A zero byte stored here would end the text for the getters and hide the fields after it.
    if (c != '\0' && column < record.length()) {
        record.mutableText()[column] = c;
    }
}

bool setCodeField(ConfigRecord& record, std::size_t column, char code, const char* allowed) {
    // The zero character is tested first because strchr also finds the terminator of `allowed` and
    // would accept it.
    if (code == '\0' || allowed == nullptr || std::strchr(allowed, code) == nullptr ||
        column >= record.length()) {
        return false;
    }
    record.mutableText()[column] = code;
    return true;
}

int digitField(const ConfigRecord& record, std::size_t column, const char* readMap, int firstValue,
               int otherValue) {
    const char c = codeField(record, column);
    // The first match decides. With the map "0123PU6789" and firstValue 0, 'P' stands at position
    // 4 and reads as 4.
    for (int i = 0; readMap[i] != '\0'; ++i) {
        if (readMap[i] == c) {
            return firstValue + i;
        }
    }
    return otherValue;
}

void setDigitField(ConfigRecord& record, std::size_t column, int value, const char* writeMap) {
    if (value >= 0 && value <= 9) {
        // The range test above bounds the index only to 0-9, so a map shorter than ten characters
        // must not be passed.
        setCharacterField(record, column, writeMap[value]);
    }
}

void setEnumeratedDigitField(ConfigRecord& record, std::size_t column, int value) {
    setCharacterField(record, column, value == 1 ? '1' : value == 2 ? '2' : ' ');
}

std::uint32_t dateField(const ConfigRecord& record, std::size_t column) {
    // Each part is read on its own, so spaces in place of leading zeros are accepted: "2024 1 3"
    // gives 20240103. Parts past the end of the text count as 0.
    return numberField(record, column, 4) * 10000u + numberField(record, column + 4, 2) * 100u +
           numberField(record, column + 6, 2);
}

void setDateField(ConfigRecord& record, std::size_t column, std::uint32_t yyyymmdd) {
    // Only the last two digits of the year survive: 20500101 is written as 19500101, and 490704 as
    // 20490704. Month and day are taken over as they come, so 0 gives "20000000".
    const std::uint32_t shortYear = yyyymmdd / 10000u % 100u;
    const std::uint32_t year = shortYear >= 50 ? 1900 + shortYear : 2000 + shortYear;
    setNumberField(record, column, 4, year, '0');
    setNumberField(record, column + 4, 2, yyyymmdd / 100u % 100u, '0');
    setNumberField(record, column + 6, 2, yyyymmdd % 100u, '0');
}

void setTailField(ConfigRecord& record, std::size_t column, const std::string& text) {
    const std::size_t textLength = std::strlen(text.c_str());
    // Growth is measured against the text without the extra space, so a text that fits exactly
    // adds nothing. With length 15 and column 12, six characters need 18, and 18 + 1 - 15 = 4
    // spaces are appended.
    if (textLength > 0 && record.length() < column + textLength) {
        record.appendFill(column + textLength + 1 - record.length(), ' ');
    }
    if (record.length() > column) {
        // The rest of the record is the field's width, so what remains of a longer old tail is
        // overwritten with spaces.
        setLeftField(record, column, record.length() - column, text);
    }
}

void setSecurityClassField(ConfigRecord& record, std::size_t column, bool confidential) {
    setCharacterField(record, column, confidential ? '1' : '0');
    // Fill covers the whole width after the name, so nothing of an earlier text is left in it.
    setLeftField(record, column + 1, kSecurityTextWidth,
                 confidential ? "Confidential" : "Unclassified");
}

void setDescriptionField(ConfigRecord& record, std::size_t column, std::size_t width,
                         const std::string& text, bool fixedLength, bool mark) {
    if (fixedLength) {
        setLeftField(record, column, width, text);
    } else {
        setTailField(record, column, text);
    }
    const char* characters = text.c_str();
    const std::size_t textLength = std::strlen(characters);
    // The length test comes before the scan so that `characters + width` stays inside the text.
    // Cut-off spaces alone lose nothing and get no mark.
    if (mark && width >= 2 && textLength > width &&
        std::any_of(characters + width, characters + textLength, [](char c) { return c != ' '; })) {
        // The marks go in after the text because they replace its last two characters inside
        // `width`; in a tail that runs on, the characters behind them stay.
        setCharacterField(record, column + width - 2, '.');
        setCharacterField(record, column + width - 1, '.');
    }
}

std::size_t entryCountOf(std::size_t textLength, const EntryLayout& layout) {
    // Guards the division against a length of 0 and the unsigned subtraction against a text
    // shorter than the header. With a header of 15 and entries of 12, length 38 gives 1 and 39
    // gives 2.
    if (layout.entryLength == 0 || textLength <= layout.headerLength) {
        return 0;
    }
    return (textLength - layout.headerLength) / layout.entryLength;
}

std::size_t entryCount(const ConfigRecord& record, const EntryLayout& layout) {
    return entryCountOf(record.visibleLength(), layout);
}

bool entryColumn(const ConfigRecord& record, const EntryLayout& layout, std::size_t index,
                 std::size_t& column) {
    // The index is checked before the multiplication, so even the largest index cannot wrap to a
    // valid column. On false `column` keeps its value.
    if (index >= entryCount(record, layout)) {
        return false;
    }
    column = layout.headerLength + index * layout.entryLength;
    return true;
}

std::size_t appendEntry(ConfigRecord& record, const EntryLayout& layout) {
    // The spaces go to the end of the record, whatever stands there. With a header of 4, entries
    // of 6 and a length of 18, two left-over characters become the start of the third entry, and
    // the count rises from 2 to 3.
    record.appendFill(layout.entryLength, ' ');
    return entryCount(record, layout);
}

}  // namespace rovezizi
