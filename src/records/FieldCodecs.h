#ifndef ROVEZIZI_RECORDS_FIELDCODECS_H
#define ROVEZIZI_RECORDS_FIELDCODECS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/ConfigRecord.h"

namespace rovezizi {

// Fixed-width fields of configuration report records. A field is a column
// (from 0) and a width. Setters write exactly the field's width and never a
// zero byte; no codec reports an error: absent texts, widths of 0 and buffer
// sizes of 0 change nothing, values that do not fit keep their leading
// characters.
//
// The core codecs work on raw field positions that the caller guarantees to
// lie inside its buffer. The record-level functions take a record and a
// column instead and stay inside the record whatever its length: a getter
// sees the text only up to its end (its length or its first zero byte,
// whichever comes first) and reads the part of a field beyond it as blanks,
// and a setter writes only the part of a field that lies inside the record.

// ---- Core codecs on raw positions -----------------------------------------

// Writes `value` in decimal, right-justified in `width` characters with
// `fill`; more digits than `width` keep the leading ones (123456 in 3 gives
// "123"). A negative number passed in arrives as its unsigned 32-bit value.
void putNumber(std::uint32_t value, char* field, std::size_t width, char fill);

// The unsigned value of the field: leading spaces skipped, then decimal
// digits up to the first other character, a zero byte or the end of the
// width, wrapping at 32 bits. No sign: anything else reads as 0.
std::uint32_t getNumber(const char* field, std::size_t width);

// ---- Record-level codecs ------------------------------------------------

// ---- Accessor families --------------------------------------------------

// Number: the field's value by getNumber; written by putNumber.
std::uint32_t numberField(const ConfigRecord& record, std::size_t column, std::size_t width);
void setNumberField(ConfigRecord& record, std::size_t column, std::size_t width,
                    std::uint32_t value, char fill = ' ');

// Optional number: read as a number (blank reads 0); 0 is written as a blank
// field, any other value as a number.
void setOptionalNumberField(ConfigRecord& record, std::size_t column, std::size_t width,
                            std::uint32_t value);

// Left and right text: the field's characters before the end of the text,
// trimmed (textField, and textView) or as they stand (rawTextField, and
// rawTextView). The views look into the record: valid while the record is
// not changed.
std::string textField(const ConfigRecord& record, std::size_t column, std::size_t width);
std::string_view textView(const ConfigRecord& record, std::size_t column, std::size_t width);
std::string rawTextField(const ConfigRecord& record, std::size_t column, std::size_t width);
std::string_view rawTextView(const ConfigRecord& record, std::size_t column, std::size_t width);
void setLeftField(ConfigRecord& record, std::size_t column, std::size_t width,
                  const std::string& text, char fill = ' ');
void setRightField(ConfigRecord& record, std::size_t column, std::size_t width,
                   const std::string& text, char fill = ' ');

// One character: the character at `column`, a blank at or past the end.
char codeField(const ConfigRecord& record, std::size_t column);

// Stores `c` at `column` unless it is the zero character (or the column lies
// past the end); character fields take any other value.
void setCharacterField(ConfigRecord& record, std::size_t column, char c);

// Validated code: stores `code` only when it is one of the characters of
// `allowed` (never the zero character). Gives true when stored.
bool setCodeField(ConfigRecord& record, std::size_t column, char code, const char* allowed);

// Digit: the value of the character at `column` in `readMap`, whose first
// character stands for `firstValue`, the next for firstValue + 1 and so on;
// any other character gives `otherValue`.
int digitField(const ConfigRecord& record, std::size_t column, const char* readMap, int firstValue,
               int otherValue);

// Digit: writes writeMap[value] for a value 0-9; other values change nothing.
// `writeMap` holds ten characters ("0123456789" for plain digits).
void setDigitField(ConfigRecord& record, std::size_t column, int value, const char* writeMap);

// Enumerated digit: 1 and 2 are written as '1' and '2', anything else as a
// space.
void setEnumeratedDigitField(ConfigRecord& record, std::size_t column, int value);

// Date: eight zero-filled digits yyyymmdd. Read as year * 10000 + month * 100
// + day, each part a number; written from yyyymmdd with the year rebuilt
// from its last two digits (50-99 give 1950-1999, 00-49 give 2000-2049).
std::uint32_t dateField(const ConfigRecord& record, std::size_t column);
void setDateField(ConfigRecord& record, std::size_t column, std::uint32_t yyyymmdd);

// Sets the tail from `column`: when the tail is shorter than a non-empty
// `text`, the record first grows by spaces to room for the text and one more
// space; then the text is written left-justified over the whole tail. An
// empty text blanks the tail.
void setTailField(ConfigRecord& record, std::size_t column, const std::string& text);

// Security class: true writes '1' at `column` and "Confidential" into the 22
// columns after it; false writes '0' and "Unclassified".
void setSecurityClassField(ConfigRecord& record, std::size_t column, bool confidential);

// Description of `width` characters at `column`. With `fixedLength` the text
// is written left-justified into the field; otherwise it is a tail text
// from `column` and the record grows as needed. With `mark`, a text longer
// than `width` whose part past the field is not all spaces gets ".." in the
// field's last two columns.
void setDescriptionField(ConfigRecord& record, std::size_t column, std::size_t width,
                         const std::string& text, bool fixedLength, bool mark);

// ---- Entries --------------------------------------------------------------

// The shape of a kind made of a fixed header and repeated entries.
struct EntryLayout {
    std::size_t headerLength;
    std::size_t entryLength;  // at least 1
};

// The number of whole entries in a text of `textLength` characters.
std::size_t entryCountOf(std::size_t textLength, const EntryLayout& layout);

// The number of whole entries before the end of the record's text.
std::size_t entryCount(const ConfigRecord& record, const EntryLayout& layout);

// True when entry `index` (from 0) exists; then `column` is where it starts.
bool entryColumn(const ConfigRecord& record, const EntryLayout& layout, std::size_t index,
                 std::size_t& column);

// Appends one blank entry and gives the column where it starts.
std::size_t appendEntry(ConfigRecord& record, const EntryLayout& layout);

}  // namespace rovezizi

#endif
