#include "records/RecordLayout.h"

#include <algorithm>
#include <cstring>

#include "records/FieldCodecs.h"

namespace rovezizi {

namespace {

// Reads the width field straight from its stated column and width instead of through spanOf, which
// calls this function and would recurse. The width field must therefore lie at a fixed place in
// the record, outside the entries.
std::size_t variableWidth(const ConfigRecord& record, const RecordLayout& layout) {
    if (layout.widthField == nullptr) return 0;
    return numberField(record, layout.widthField->column, layout.widthField->width);
}

// The width a reader sees: std::string::npos for the fields that run to the
// end of the record.
std::size_t readWidth(const FieldLayout& field, const FieldSpan& span) {
    return runsToEnd(field.family) ? std::string::npos : span.width;
}

// Adds the entry start on top of any move by w: a field at column 2 that follows a width of 3, in
// an entry starting at 24, lands at 2 + 3 + 24 = 29.
FieldSpan shifted(const ConfigRecord& record, const RecordLayout& layout, const FieldLayout& field,
                  std::size_t column) {
    FieldSpan span = spanOf(record, layout, field);
    span.column += column;
    return span;
}

// The variable width w of a blank record of the kind: the blank value of its
// width field, 0 for none.
std::size_t blankWidth(const RecordLayout& layout) {
    if (layout.widthField == nullptr) return 0;
    for (std::size_t i = 0; i < layout.blankValueCount; ++i) {
        // Names are compared by content because the two strings come from separate tables and need
        // not share an address.
        if (std::strcmp(layout.blankValues[i].field, layout.widthField->name) == 0) {
            return layout.blankValues[i].value;
        }
    }
    return 0;
}

}  // namespace

// The switch has no default label, so a compiler that checks enum switches can point out a family
// added without a name. The empty string covers values outside the enum.
const char* familyName(FieldFamily family) {
    switch (family) {
        case FieldFamily::Number:
            return "number";
        case FieldFamily::OptionalNumber:
            return "optional number";
        case FieldFamily::Date:
            return "date";
        case FieldFamily::LeftText:
            return "left text";
        case FieldFamily::RightText:
            return "right text";
        case FieldFamily::RawText:
            return "raw text";
        case FieldFamily::Tail:
            return "tail";
        case FieldFamily::RawTail:
            return "raw tail";
        case FieldFamily::Description:
            return "description";
        case FieldFamily::Code:
            return "code";
        case FieldFamily::Character:
            return "character";
        case FieldFamily::SecurityClass:
            return "security class";
        case FieldFamily::Digit:
            return "digit";
        case FieldFamily::EnumeratedDigit:
            return "enumerated digit";
    }
    return "";
}

bool readsNumber(FieldFamily family) {
    switch (family) {
        case FieldFamily::Number:
        case FieldFamily::OptionalNumber:
        case FieldFamily::Date:
        case FieldFamily::Digit:
        case FieldFamily::EnumeratedDigit:
            return true;
        default:
            return false;
    }
}

bool runsToEnd(FieldFamily family) {
    return family == FieldFamily::Tail || family == FieldFamily::RawTail ||
           family == FieldFamily::Description;
}

bool readsCharacter(FieldFamily family) {
    return family == FieldFamily::Code || family == FieldFamily::Character ||
           family == FieldFamily::SecurityClass;
}

// The kind's own fields are searched first, so a name used in both places finds the record field
// and hides the entry field. A match among the entry fields has a column counted from the entry
// start, and callers must add that start themselves.
const FieldLayout* fieldNamed(const RecordLayout& layout, const std::string& name) {
    for (const FieldLayout& field : layout) {
        if (name == field.name) return &field;
    }
    for (std::size_t i = 0; i < layout.entries.fieldCount; ++i) {
        if (name == layout.entries.fields[i].name) return &layout.entries.fields[i];
    }
    return nullptr;
}

// The two flags are independent. With w = 5, a field of variable width at column 20 spans 20 to
// 24, and a field stated at column 20 that follows it starts at 25.
FieldSpan spanOf(const ConfigRecord& record, const RecordLayout& layout, const FieldLayout& field) {
    FieldSpan span{field.column, field.width};
    if (field.variableWidth || field.afterVariableWidth) {
        const std::size_t w = variableWidth(record, layout);
        if (field.variableWidth) span.width = w;
        if (field.afterVariableWidth) span.column += w;
    }
    return span;
}

// Only the two raw families keep their spaces; number and one-column families also go through
// textField here and come back as trimmed characters.
std::string readText(const ConfigRecord& record, const RecordLayout& layout,
                     const FieldLayout& field, std::size_t column) {
    const FieldSpan span = shifted(record, layout, field, column);
    const bool raw = field.family == FieldFamily::RawText || field.family == FieldFamily::RawTail;
    const std::size_t width = readWidth(field, span);
    return raw ? rawTextField(record, span.column, width) : textField(record, span.column, width);
}

std::uint32_t readNumber(const ConfigRecord& record, const RecordLayout& layout,
                         const FieldLayout& field, std::size_t column) {
    const FieldSpan span = shifted(record, layout, field, column);
    switch (field.family) {
        case FieldFamily::Number:
        case FieldFamily::OptionalNumber:
            return numberField(record, span.column, span.width);
        case FieldFamily::Date:
            return dateField(record, span.column);
        case FieldFamily::Digit:
        case FieldFamily::EnumeratedDigit:
            // The cast wraps a negative map value: an otherValue of -1 is returned as 4294967295,
            // so callers that expect it must compare after converting back to int.
            return static_cast<std::uint32_t>(
                digitField(record, span.column, field.codes, field.firstValue, field.otherValue));
        default:
            return 0;
    }
}

// Takes no layout, so the column is not moved by w; the same holds for writeCharacter.
char readCharacter(const ConfigRecord& record, const FieldLayout& field, std::size_t column) {
    return codeField(record, field.column + column);
}

bool writeText(ConfigRecord& record, const RecordLayout& layout, const FieldLayout& field,
               const std::string& text, std::size_t column) {
    FieldSpan span = shifted(record, layout, field, column);
    // Replaces the width for writing alone, so a field can be read over 8 columns yet written over
    // 10. The tail families ignore the width either way.
    if (field.writeWidth != 0) span.width = field.writeWidth;
    switch (field.family) {
        case FieldFamily::LeftText:
        case FieldFamily::RawText:
            setLeftField(record, span.column, span.width, text);
            return true;
        case FieldFamily::RightText:
            setRightField(record, span.column, span.width, text, field.fill);
            return true;
        case FieldFamily::Tail:
        case FieldFamily::RawTail:
            setTailField(record, span.column, text);
            return true;
        case FieldFamily::Description:
            setDescriptionField(record, span.column, span.width, text, true, true);
            return true;
        default:
            return false;
    }
}

// Uses the field's stated column and width directly: no entry shift, no variable width and no
// writeWidth apply here, unlike the Description case of writeText.
bool writeDescription(ConfigRecord& record, const FieldLayout& field, const std::string& text,
                      bool fixedLength, bool mark) {
    if (field.family != FieldFamily::Description) return false;
    setDescriptionField(record, field.column, field.width, text, fixedLength, mark);
    return true;
}

bool writeNumber(ConfigRecord& record, const RecordLayout& layout, const FieldLayout& field,
                 std::uint32_t value, std::size_t column) {
    const FieldSpan span = shifted(record, layout, field, column);
    switch (field.family) {
        case FieldFamily::Number:
            setNumberField(record, span.column, span.width, value, field.fill);
            break;
        case FieldFamily::OptionalNumber:
            setOptionalNumberField(record, span.column, span.width, value);
            break;
        case FieldFamily::Date:
            setDateField(record, span.column, value);
            break;
        case FieldFamily::Digit:
            setDigitField(record, span.column, static_cast<int>(value), field.writeMap);
            break;
        case FieldFamily::EnumeratedDigit:
            setEnumeratedDigitField(record, span.column, static_cast<int>(value));
            break;
        default:
            return false;
    }
    // Reached by the number families alone, since the default case has already returned; a refused
    // family leaves the kind word as it was.
    if (field.keepsKindWord) record.setKindWord(value);
    return true;
}

bool writeCharacter(ConfigRecord& record, const FieldLayout& field, char c, std::size_t column) {
    const std::size_t at = field.column + column;
    switch (field.family) {
        case FieldFamily::Code:
            return setCodeField(record, at, c, field.codes);
        case FieldFamily::Character:
            setCharacterField(record, at, c);
            return true;
        case FieldFamily::SecurityClass:
            // Checked before the setter because that takes a bool, which could not tell '0' from
            // an invalid character.
            if (c != '0' && c != '1') return false;
            setSecurityClassField(record, at, c == '1');
            return true;
        default:
            return false;
    }
}

std::size_t entryLengthIn(const ConfigRecord& record, const RecordLayout& layout) {
    // Tested before w is added; otherwise a kind without entries but with a width field would
    // report w as its entry length.
    if (layout.entries.entryLength == 0) return 0;
    return layout.entries.entryLength + variableWidth(record, layout);
}

std::size_t entryCountIn(const ConfigRecord& record, const RecordLayout& layout) {
    return entryCountOf(record.visibleLength(),
                        EntryLayout{layout.entries.headerLength, entryLengthIn(record, layout)});
}

bool entryStart(const ConfigRecord& record, const RecordLayout& layout, std::size_t index,
                std::size_t& column) {
    if (index >= entryCountIn(record, layout)) return false;
    // With a header of 10 and entries of 7, entry 2 starts at 10 + 2 * 7 = 24. When the index is
    // out of range, `column` keeps its old value.
    column = layout.entries.headerLength + index * entryLengthIn(record, layout);
    return true;
}

bool appendBlankEntry(ConfigRecord& record, const RecordLayout& layout, std::size_t& index) {
    const std::size_t entryLength = entryLengthIn(record, layout);
    if (entryLength == 0) return false;
    const std::size_t count =
        appendEntry(record, EntryLayout{layout.entries.headerLength, entryLength});
    // appendEntry gives the new number of entries, so 0 means nothing was added and the
    // subtraction below cannot wrap.
    if (count == 0) return false;
    index = count - 1;
    return true;
}

void makeBlankOfKind(ConfigRecord& target, const RecordLayout& layout, std::size_t length) {
    target.makeBlank(length);
    // Cleared before the blank values are written, because writeNumber sets the kind word again
    // for a field with keepsKindWord.
    target.setKindWord(0);
    target.setTypeCode(layout.typeCode);
    // Values are written in table order and writeNumber looks up w in the target as it stands, so
    // the width field's value has to come before values of fields that depend on it. Names the
    // kind lacks are skipped.
    for (std::size_t i = 0; i < layout.blankValueCount; ++i) {
        const FieldDefault& blank = layout.blankValues[i];
        const FieldLayout* field = fieldNamed(layout, blank.field);
        if (field == nullptr) continue;
        if (readsCharacter(field->family)) {
            writeCharacter(target, *field, static_cast<char>(blank.value));
        } else {
            writeNumber(target, layout, *field, blank.value);
        }
    }
}

bool convertToKind(ConfigRecord& target, const ConfigRecord& source, const RecordLayout& layout) {
    // An accepted type alone does not guarantee a copy: under ExactLength a record of another
    // length falls through to the blank shapes below. Neither copying path calls setTypeCode, so
    // an accepted alternative code is not replaced by the kind's main one.
    const bool sameType = layout.accepts(source.typeCode());
    if (sameType && layout.acceptance == Acceptance::CutOrFill) {
        target.assignPadded(layout.length, source.text());
        target.setKindWord(0);
        return true;
    }
    if (sameType && (layout.acceptance == Acceptance::Whole || source.length() == layout.length)) {
        target = source;
        return true;
    }
    std::size_t length = layout.length;
    switch (layout.blankShape) {
        case BlankShape::Fixed:
            break;
        case BlankShape::AtLeast:
            // For a kind of length 80, a source of 50 gives 80 and a source of 90 gives 90.
            length = std::max(source.length(), layout.length);
            break;
        case BlankShape::SourceLength:
            length = source.length();
            break;
        case BlankShape::WholeEntries: {
            // Sized with the blank record's w, not the source's, since the result will carry the
            // blank values. With a header of 10, entries of 5 and a blank width of 2, a source
            // holding 3 such entries gives 10 + 7 * 3 = 31.
            const EntryLayout blank{layout.entries.headerLength,
                                    layout.entries.entryLength + blankWidth(layout)};
            length = blank.headerLength + blank.entryLength * entryCount(source, blank);
            break;
        }
    }
    if (layout.blankShape == BlankShape::SourceLength) {
        // The source's first characters stay, up to its first zero byte.
        target.makeBlank(length);
        // The kind's blank values are not applied on this path; beyond the copied prefix the
        // record stays blank.
        target.setKindWord(0);
        const std::size_t prefix = std::min(source.visibleLength(), layout.blankPrefix);
        std::memcpy(target.mutableText(), source.text(), std::min(prefix, target.length()));
        // Set after the copy, so that the source's prefix cannot overwrite the new type code.
        target.setTypeCode(layout.typeCode);
    } else {
        makeBlankOfKind(target, layout, length);
    }
    return false;
}

void kindFromLine(ConfigRecord& target, const std::string& line, const RecordLayout& layout) {
    std::size_t length = layout.length;
    // An entry kind's length depends on w, which is stored in the line itself, so the line is
    // loaded once to read it and then loaded again at the final length. With a header of 4,
    // entries of 3 and w = 2, a line of 17 holds two whole entries of 5 and is cut to 14.
    if (layout.entries.entryLength != 0) {
        target.assignText(line.c_str());
        const std::size_t entryLength = entryLengthIn(target, layout);
        length =
            layout.entries.headerLength +
            entryLength * entryCount(target, EntryLayout{layout.entries.headerLength, entryLength});
    }
    target.assignPadded(length, line.c_str());
    target.setKindWord(0);
    if (!layout.keepsLineCode) target.setTypeCode(layout.typeCode);
}

}  // namespace rovezizi
