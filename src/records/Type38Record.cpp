/*
 * Handles type 38 records: a 35-character header, then entries that each end in a digit. Entry
 * access first asks for the entry's column and stops if there is none. The header digit and the
 * entry digits share one way of writing but are read by different rules.
 */
#include "records/Type38Record.h"

#include "records/FieldCodecs.h"

namespace rovezizi {

namespace {

// The digit is the last of an entry's 13 characters: entry 2 starts at 35 + 2 * 13 = 61, so its
// digit is at column 73.
constexpr std::size_t kDigitOffset = 12;

}  // namespace

Type38Record::Type38Record(const ConfigRecord& record) {
    convertEntries(record, record.typeCode() == kTypeCode, kTypeCode);
}

Type38Record::Type38Record(const std::string& line) {
    assignEntryLine(line);
    // Follows the assignment so that the type holds whatever the line starts with.
    setTypeCode(kTypeCode);
}

Type38Record::Type38Record(char characterAt15, const std::string& machineType,
                           const std::string& model, std::uint32_t number, int digit)
    : Type38Record(machineType, model, number, digit) {
    setCharacterAt15(characterAt15);
}

Type38Record::Type38Record(const std::string& machineType, const std::string& model,
                           std::uint32_t number, int digit) {
    makeBlankOfType(kHeaderLength, kTypeCode);
    setMachineType(machineType);
    setModel(model);
    setNumber(number);
    setDigitAt9(digit);
}

std::string Type38Record::machineType() const {
    return textField(*this, 2, 4);
}
void Type38Record::setMachineType(const std::string& type) {
    setLeftField(*this, 2, 4, type);
}
std::string Type38Record::model() const {
    return textField(*this, 6, 3);
}
void Type38Record::setModel(const std::string& model) {
    setLeftField(*this, 6, 3, model);
}

int Type38Record::digitAt9() const {
    // There is no "unset" result here: a space written for 0 reads back as 2.
    return digitField(*this, 9, "1", 1, 2);
}
void Type38Record::setDigitAt9(int value) {
    setEnumeratedDigitField(*this, 9, value);
}

std::uint32_t Type38Record::number() const {
    return numberField(*this, 10, 5);
}
void Type38Record::setNumber(std::uint32_t value) {
    setNumberField(*this, 10, 5, value);
    // Keeps the cached kind word equal to the number just passed in; writing columns 10-14 by
    // another route would skip this.
    setKindWord(value);
}

char Type38Record::characterAt15() const {
    return codeField(*this, 15);
}
void Type38Record::setCharacterAt15(char c) {
    setCharacterField(*this, 15, c);
}

int Type38Record::entryDigit(std::size_t index) const {
    std::size_t column = 0;
    // A result of 0 can mean a missing entry or a digit other than 1 and 2;
    // entryCodeQuantityAndDigit tells the two apart.
    if (!entryColumn(*this, kLayout, index, column)) {
        return 0;
    }
    return enumeratedDigitField(*this, column + kDigitOffset);
}

bool Type38Record::setEntryDigit(std::size_t index, int value) {
    std::size_t column = 0;
    if (!entryColumn(*this, kLayout, index, column)) {
        return false;
    }
    setEnumeratedDigitField(*this, column + kDigitOffset, value);
    return true;
}

bool Type38Record::entryCodeQuantityAndDigit(std::size_t index, std::string& code,
                                             std::uint32_t& quantity, int& digit) const {
    // This call decides whether the entry exists; when it fails, `digit` keeps the caller's value.
    if (!entryCodeAndQuantity(index, code, quantity)) {
        return false;
    }
    digit = entryDigit(index);
    return true;
}

void Type38Record::setAllDigits(int value) {
    // With a value such as 3, spaces are written throughout: the header digit then reads as 2 and
    // the entry digits as 0.
    setDigitAt9(value);
    for (std::size_t i = 0, count = entryCount(); i < count; ++i) {
        setEntryDigit(i, value);
    }
}

}  // namespace rovezizi
