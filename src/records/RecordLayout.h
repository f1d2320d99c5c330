#ifndef ROVEZIZI_RECORDS_RECORDLAYOUT_H
#define ROVEZIZI_RECORDS_RECORDLAYOUT_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/ConfigRecord.h"

namespace rovezizi {

// How a field is read and written: each family is one pair of accessors of
// FieldCodecs.h.
enum class FieldFamily {
    Number,           // numberField / setNumberField with the field's fill
    OptionalNumber,   // numberField / setOptionalNumberField (0 writes blanks)
    Date,             // dateField / setDateField, yyyymmdd
    LeftText,         // textField (trimmed) / setLeftField
    RightText,        // textField (trimmed) / setRightField with the field's fill
    RawText,          // rawTextField (as it stands) / setLeftField
    Tail,             // textField to the end (trimmed) / setTailField
    RawTail,          // the rest of the record as it stands / setTailField
    Description,      // textField to the end / setDescriptionField (fixed, marked)
    Code,             // codeField / setCodeField out of `codes`
    Character,        // codeField / setCharacterField
    SecurityClass,    // codeField / setSecurityClassField ('1' or '0')
    Digit,            // digitField by `codes` / setDigitField by `writeMap`
    EnumeratedDigit,  // digitField by `codes` / setEnumeratedDigitField
};

// The name of a family as the format notes write it ("left text", ...).
const char* familyName(FieldFamily family);

// One field of a record kind: where it lies and how it is read and written.
// Fields of entries count their column from the start of the entry.
struct FieldLayout {
    const char* name = "";
    std::size_t column = 0;
    std::size_t width = 0;  // 0 for the families that run to the end
    FieldFamily family = FieldFamily::LeftText;
    // Code: the allowed characters. Digit and enumerated digit: the read map,
    // whose first character stands for `firstValue`; other characters read
    // `otherValue`.
    const char* codes = nullptr;
    const char* writeMap = nullptr;  // Digit: the ten characters for 0-9
    int firstValue = 0;
    int otherValue = 0;
    char fill = ' ';
    std::size_t writeWidth = 0;  // written over this many columns; 0: width
    bool readByJobs = false;     // a job reads it
    // The field's width is the record's variable width w (see RecordLayout).
    bool variableWidth = false;
    // The field starts w columns after `column`.
    bool afterVariableWidth = false;
    // Setting the field also keeps its value as the record's kind word.
    bool keepsKindWord = false;
    // What stands before the field's value when an entry is shown on one
    // line ("" for the first field).
    const char* lead = " ";
};

// How a record of another type or length becomes a record of the kind.
enum class Acceptance {
    Whole,        // a record of the kind's type is copied whole
    ExactLength,  // ... only when it has the kind's length
    CutOrFill,    // ... cut or filled with spaces to the kind's length
};
enum class BlankShape {
    Fixed,         // the kind's length
    AtLeast,       // the source's length, the kind's length at least
    SourceLength,  // the source's length, its first `blankPrefix` copied in
    WholeEntries,  // the header and as many entries as the source holds
};

// A value a blank record of the kind starts with, given to the field called
// `field`: a number for the number families, a character for the one-column
// ones.
struct FieldDefault {
    const char* field = "";
    std::uint32_t value = 0;
};

// The repeated part of a kind: entries of `entryLength` (+ w) characters
// after a header of `headerLength`.
struct EntryShape {
    std::size_t headerLength = 0;
    std::size_t entryLength = 0;  // 0: the kind has no entries
    const char* label = "entry";  // "feature", "group", ...
    const FieldLayout* fields = nullptr;
    std::size_t fieldCount = 0;
};

// A record kind: the type codes it takes, its length, how other records
// convert to it and its fields in column order. This table is the one place
// where a kind's columns are stated; the typed records, the inspector and the
// format notes all read them from here.
struct RecordLayout {
    const char* kind = "";  // "header", "product", "type 95", ...
    int typeCode = 0;       // the code a converted record gets
    int alsoFrom = -1;      // further codes the kind takes, alsoFrom-alsoTo
    int alsoTo = -1;
    std::size_t length = 0;  // the fixed or least length; 0 for none
    Acceptance acceptance = Acceptance::Whole;
    BlankShape blankShape = BlankShape::Fixed;
    std::size_t blankPrefix = 0;
    // The values a blank record of the kind starts with (section kind 1).
    const FieldDefault* blankValues = nullptr;
    std::size_t blankValueCount = 0;
    // A record made from a line of text keeps the line's own type code.
    bool keepsLineCode = false;
    const FieldLayout* fields = nullptr;
    std::size_t fieldCount = 0;
    EntryShape entries;
    // The field (a number) that holds the variable width w; null for none.
    // A blank record has the width of its blank values.
    const FieldLayout* widthField = nullptr;

    bool accepts(int code) const {
        return code >= 0 && (code == typeCode || (code >= alsoFrom && code <= alsoTo));
    }
    const FieldLayout* begin() const { return fields; }
    const FieldLayout* end() const { return fields + fieldCount; }
};

// The kind of `typeCode`, null when no kind takes it.
const RecordLayout* layoutOfType(int typeCode);

// Every kind, in type code order; `count` receives their number.
const RecordLayout* const* allLayouts(std::size_t& count);

// The field called `name` of the kind or of its entries; null when none.
const FieldLayout* fieldNamed(const RecordLayout& layout, const std::string& name);

// Where a field lies in one record: its column and width there, a variable
// width resolved through the record's own width field. (The families that
// run to the end of the record read past the width.)
struct FieldSpan {
    std::size_t column = 0;
    std::size_t width = 0;
};
FieldSpan spanOf(const ConfigRecord& record, const RecordLayout& layout, const FieldLayout& field);

// ---- One getter and one setter per field ---------------------------------
// Each reads or writes the field through its family; a getter of another
// value type gives an empty text, 0 or a blank, a setter of another value
// type changes nothing and gives false. `column` shifts the field (the start
// of an entry).

// Texts: the text families; the other families give their field's
// characters, trimmed.
std::string readText(const ConfigRecord& record, const RecordLayout& layout,
                     const FieldLayout& field, std::size_t column = 0);
// Numbers: number, optional number, date, digit and enumerated digit.
std::uint32_t readNumber(const ConfigRecord& record, const RecordLayout& layout,
                         const FieldLayout& field, std::size_t column = 0);
// The character at the field's column (every one-column family).
char readCharacter(const ConfigRecord& record, const FieldLayout& field, std::size_t column = 0);

// Texts into the text families (a tail lengthens the record for a longer
// text, a description is written fixed and marked).
bool writeText(ConfigRecord& record, const RecordLayout& layout, const FieldLayout& field,
               const std::string& text, std::size_t column = 0);
// Numbers into the number families; a digit outside 0-9 changes nothing.
bool writeNumber(ConfigRecord& record, const RecordLayout& layout, const FieldLayout& field,
                 std::uint32_t value, std::size_t column = 0);
// Code: stored only when allowed, and true then; character: any but the
// zero character (ignored), always true; security class: '1' confidential,
// '0' unclassified, false for any other character.
bool writeCharacter(ConfigRecord& record, const FieldLayout& field, char c, std::size_t column = 0);
// A description field with its two switches (see setDescriptionField).
// False for another family.
bool writeDescription(ConfigRecord& record, const FieldLayout& field, const std::string& text,
                      bool fixedLength, bool mark);

// True when the family reads a number; one character; a text from its
// column to the end of the record.
bool readsNumber(FieldFamily family);
bool readsCharacter(FieldFamily family);
bool runsToEnd(FieldFamily family);

// ---- Entries ------------------------------------------------------------

// The entry length of the record (w included); 0 for kinds without entries.
std::size_t entryLengthIn(const ConfigRecord& record, const RecordLayout& layout);
// The number of whole entries before the end of the record's text.
std::size_t entryCountIn(const ConfigRecord& record, const RecordLayout& layout);
// True when entry `index` exists; then `column` is where it starts.
bool entryStart(const ConfigRecord& record, const RecordLayout& layout, std::size_t index,
                std::size_t& column);
// Appends one blank entry; gives its index, or false for a kind without
// entries (or an entry length of 0).
bool appendBlankEntry(ConfigRecord& record, const RecordLayout& layout, std::size_t& index);

// ---- Conversion ---------------------------------------------------------

// Makes `target` the record of the kind that `source` converts to: a copy
// when the kind takes it, else a blank record of the kind's blank shape.
// Gives true when the source was taken.
bool convertToKind(ConfigRecord& target, const ConfigRecord& source, const RecordLayout& layout);

// Makes `target` a blank record of the kind of `length` characters (at
// least one): spaces, the type code and the kind's blank values.
void makeBlankOfKind(ConfigRecord& target, const RecordLayout& layout, std::size_t length);

// Makes `target` the kind's record from a line of text: the line cut or
// filled to the kind's length (entry kinds: the header and the whole entries
// the line holds), typed with the kind's code unless the kind keeps the
// line's own code.
void kindFromLine(ConfigRecord& target, const std::string& line, const RecordLayout& layout);

}  // namespace rovezizi

#endif
