/*
 * Maps the header and the extra character of each entry of a type 50 record onto fixed columns.
 * Whichever constructor is used, the record ends up typed 50, and the accessors then work directly
 * on its text.
 */
#include "records/Type50Record.h"

#include "records/FieldCodecs.h"

namespace rovezizi {

namespace {

// The last column of an entry, after 7 of feature code and 5 of quantity.
constexpr std::size_t kCharacterOffset = 12;

}  // namespace

Type50Record::Type50Record(const ConfigRecord& record) {
    convertEntries(record, record.typeCode() == kTypeCode, kTypeCode);
}

Type50Record::Type50Record(const std::string& line) {
    assignEntryLine(line);
    // The line may bring another type code with it, so the type is written after the line is
    // stored.
    setTypeCode(kTypeCode);
}

Type50Record::Type50Record(const std::string& machineType, const std::string& model,
                           char characterAt9) {
    makeBlankOfType(kHeaderLength, kTypeCode);
    setMachineType(machineType);
    setModel(model);
    setCharacterAt9(characterAt9);
}

std::string Type50Record::machineType() const {
    return textField(*this, 2, 4);
}
void Type50Record::setMachineType(const std::string& type) {
    setLeftField(*this, 2, 4, type);
}
std::string Type50Record::model() const {
    return textField(*this, 6, 3);
}
void Type50Record::setModel(const std::string& model) {
    setLeftField(*this, 6, 3, model);
}

char Type50Record::characterAt9() const {
    return codeField(*this, 9);
}
void Type50Record::setCharacterAt9(char c) {
    setCharacterField(*this, 9, c);
}

char Type50Record::entryCharacter(std::size_t index) const {
    // Entry 1 starts at 10 + 13 = 23, so its character is at column 35. The namespace is spelled
    // out because this member hides the free function of the same name.
    return rovezizi::entryCharacter(*this, kLayout, index, kCharacterOffset);
}

bool Type50Record::setEntryCharacter(std::size_t index, char c) {
    return rovezizi::setEntryCharacter(*this, kLayout, index, kCharacterOffset, c);
}

}  // namespace rovezizi
