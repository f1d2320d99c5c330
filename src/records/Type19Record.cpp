/*
 * Handles type 19 records as a fixed header followed by equal entries. Header fields are read and
 * written at fixed columns, while entry access goes through the layout inherited from the base
 * class, which turns an index into a position. The constructors start from another record, a line
 * or separate values, and all end with type 19.
 */
#include "records/Type19Record.h"

#include "records/FieldCodecs.h"

namespace rovezizi {

namespace {

// Offset inside an entry, after the 7-character code and the 5-character quantity: entry 1 starts
// at 17 + 13 = 30, so its character is at column 42.
constexpr std::size_t kCharacterOffset = 12;

}  // namespace

Type19Record::Type19Record(const ConfigRecord& record) {
    convertEntries(record, record.typeCode() == kTypeCode, kTypeCode);
}

Type19Record::Type19Record(const std::string& line) {
    assignEntryLine(line);
    // Set after the line is assigned, since the line brings its own leading characters.
    setTypeCode(kTypeCode);
}

Type19Record::Type19Record(const std::string& machineType, const std::string& model,
                           const std::string& otherMachineType, const std::string& otherModel,
                           char characterAt16) {
    makeBlankOfType(kHeaderLength, kTypeCode);
    setMachineType(machineType);
    setModel(model);
    setOtherMachineType(otherMachineType);
    setOtherModel(otherModel);
    setCharacterAt16(characterAt16);
}

std::string Type19Record::machineType() const {
    return textField(*this, 2, 4);
}
void Type19Record::setMachineType(const std::string& type) {
    setLeftField(*this, 2, 4, type);
}
std::string Type19Record::model() const {
    return textField(*this, 6, 3);
}
void Type19Record::setModel(const std::string& model) {
    setLeftField(*this, 6, 3, model);
}
std::string Type19Record::otherMachineType() const {
    return textField(*this, 9, 4);
}
void Type19Record::setOtherMachineType(const std::string& type) {
    setLeftField(*this, 9, 4, type);
}
std::string Type19Record::otherModel() const {
    return textField(*this, 13, 3);
}
void Type19Record::setOtherModel(const std::string& model) {
    setLeftField(*this, 13, 3, model);
}

char Type19Record::characterAt16() const {
    return codeField(*this, 16);
}
void Type19Record::setCharacterAt16(char c) {
    setCharacterField(*this, 16, c);
}

char Type19Record::entryCharacter(std::size_t index) const {
    // The qualified name is needed: inside the class the member of the same name hides the
    // namespace function.
    return rovezizi::entryCharacter(*this, kLayout, index, kCharacterOffset);
}

bool Type19Record::setEntryCharacter(std::size_t index, char c) {
    return rovezizi::setEntryCharacter(*this, kLayout, index, kCharacterOffset, c);
}

}  // namespace rovezizi
