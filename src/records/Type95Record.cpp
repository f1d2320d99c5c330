/*
 * Builds and reads a type 95 record through a table of named fields, so most columns come from the
 * table and not from this code. Both identifier setters choose between the table's plain text
 * writing and a right-justified, zero-filled one.
 */
#include "records/Type95Record.h"

#include "records/FieldCodecs.h"
#include "records/RecordLayouts.h"

namespace rovezizi {

namespace {

// False for an empty text, for blanks and for "000"; true for "0A1".
bool holdsMoreThanZeros(const std::string& text) {
    return text.find_first_not_of(" 0") != std::string::npos;
}

void setZeroFilled(ConfigRecord& record, const FieldLayout& field, const std::string& text) {
    setRightField(record, field.column, field.width, text, '0');
}

}  // namespace

Type95Record::Type95Record(const ConfigRecord& record) : KindRecord(kType95Layout, record) {}

Type95Record::Type95Record(bool identifierSwitch, bool shortRecord, const std::string& machineType,
                           const std::string& model, const std::string& tail)
    : KindRecord(kType95Layout) {
    makeBlankOfKind(*this, kType95Layout, shortRecord ? kLength : kLongLength);
    // An empty text filled with zeros leaves nothing but zeros in the field.
    if (!identifierSwitch)
        setZeroFilled(*this, fieldOf(kType95Layout, "second identifier"), std::string());
    setTextOf("machine type", machineType);
    setTextOf("model", model);
    setTextOf("tail", tail);
}

bool Type95Record::isColumn61One() const {
    return column61() == '1';
}
bool Type95Record::isColumn61NotZero() const {
    // Not the opposite of isColumn61One: a blank at column 61 makes this true and the other false.
    return column61() != '0';
}
char Type95Record::column61() const {
    // The field is looked up by name once, on the first call, and the reference is reused by all
    // records.
    static const FieldLayout& column61Field = fieldOf(kType95Layout, "column 61");
    return readCharacter(*this, column61Field);
}

void Type95Record::setIdentifier(const std::string& text, bool zeroFilled) {
    // "123" becomes "000000123", while "000" takes the other branch and stays "000" followed by
    // blanks.
    if (zeroFilled && holdsMoreThanZeros(text)) {
        setZeroFilled(*this, fieldOf(kType95Layout, "identifier"), text);
    } else {
        setTextOf("identifier", text);
    }
}

void Type95Record::setSecondIdentifier(const std::string& text, bool leftJustified) {
    if (leftJustified) {
        setTextOf("second identifier", text);
    } else {
        setZeroFilled(*this, fieldOf(kType95Layout, "second identifier"), text);
    }
}

}  // namespace rovezizi
