#include "records/Type95Record.h"

#include "records/FieldCodecs.h"
#include "records/RecordLayouts.h"
#include "records/TypedKindFields.h"

namespace rovezizi {

namespace {

constexpr const FieldLayout& kSecondIdentifierField = fieldIn(kType95Fields, "second identifier");
constexpr const FieldLayout& kMachineTypeField = fieldIn(kType95Fields, "machine type");
constexpr const FieldLayout& kModelField = fieldIn(kType95Fields, "model");
constexpr const FieldLayout& kTailField = fieldIn(kType95Fields, "tail");
constexpr const FieldLayout& kColumn61Field = fieldIn(kType95Fields, "column 61");
constexpr const FieldLayout& kIdentifierField = fieldIn(kType95Fields, "identifier");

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
    if (!identifierSwitch) setZeroFilled(*this, kSecondIdentifierField, std::string());
    setTextOf(kMachineTypeField, machineType);
    setTextOf(kModelField, model);
    setTextOf(kTailField, tail);
}

bool Type95Record::isColumn61One() const {
    return column61() == '1';
}
bool Type95Record::isColumn61NotZero() const {
    return column61() != '0';
}
char Type95Record::column61() const {
    return readCharacter(*this, kColumn61Field);
}

void Type95Record::setIdentifier(const std::string& text, bool zeroFilled) {
    if (zeroFilled && holdsMoreThanZeros(text)) {
        setZeroFilled(*this, kIdentifierField, text);
    } else {
        setTextOf(kIdentifierField, text);
    }
}

void Type95Record::setSecondIdentifier(const std::string& text, bool leftJustified) {
    if (leftJustified) {
        setTextOf(kSecondIdentifierField, text);
    } else {
        setZeroFilled(*this, kSecondIdentifierField, text);
    }
}

}  // namespace rovezizi
