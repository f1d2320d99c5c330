#include "records/Type95Record.h"

#include <algorithm>

#include "records/FieldCodecs.h"

namespace rovezizi {

namespace {

constexpr std::size_t kTailColumn = 142;

bool holdsMoreThanZeros(const std::string& text) {
    return text.find_first_not_of(" 0") != std::string::npos;
}

}  // namespace

Type95Record::Type95Record(const ConfigRecord& record) {
    if (!convertFrom(record, record.typeCode() == kTypeCode, std::max(record.length(), kLength))) {
        setTypeCode(kTypeCode);
    }
}

Type95Record::Type95Record(bool identifierSwitch, bool shortRecord, const std::string& machineType,
                           const std::string& model, const std::string& tail) {
    makeBlankOfType(shortRecord ? kLength : kLongLength, kTypeCode);
    if (!identifierSwitch) {
        setRightField(*this, 28, 9, std::string(), '0');
    }
    setMachineType(machineType);
    setModel(model);
    setTail(tail);
}

bool Type95Record::isColumn61One() const {
    return column61() == '1';
}
bool Type95Record::isColumn61NotZero() const {
    return column61() != '0';
}
char Type95Record::column61() const {
    return codeField(*this, 61);
}
bool Type95Record::setColumn61(char code) {
    return setCodeField(*this, 61, code, " 012");
}

std::string Type95Record::machineType() const {
    return textField(*this, 2, 4);
}
void Type95Record::setMachineType(const std::string& type) {
    setLeftField(*this, 2, 4, type);
}
std::string Type95Record::model() const {
    return textField(*this, 6, 3);
}
void Type95Record::setModel(const std::string& model) {
    setLeftField(*this, 6, 3, model);
}

std::string Type95Record::identifier() const {
    return textField(*this, 19, 9);
}
void Type95Record::setIdentifier(const std::string& text, bool zeroFilled) {
    if (zeroFilled && holdsMoreThanZeros(text)) {
        setRightField(*this, 19, 9, text, '0');
    } else {
        setLeftField(*this, 19, 9, text);
    }
}

std::string Type95Record::secondIdentifier() const {
    return textField(*this, 28, 9);
}
void Type95Record::setSecondIdentifier(const std::string& text, bool leftJustified) {
    if (leftJustified) {
        setLeftField(*this, 28, 9, text);
    } else {
        setRightField(*this, 28, 9, text, '0');
    }
}

std::string Type95Record::textAt37() const {
    return textField(*this, 37, 9);
}
void Type95Record::setTextAt37(const std::string& text) {
    setLeftField(*this, 37, 9, text);
}
std::string Type95Record::textAt50() const {
    return textField(*this, 50, 4);
}
void Type95Record::setTextAt50(const std::string& text) {
    setLeftField(*this, 50, 4, text);
}
std::string Type95Record::textAt54() const {
    return textField(*this, 54, 7);
}
void Type95Record::setTextAt54(const std::string& text) {
    setLeftField(*this, 54, 7, text);
}
std::string Type95Record::textAt62() const {
    return textField(*this, 62, 4);
}
void Type95Record::setTextAt62(const std::string& text) {
    setLeftField(*this, 62, 4, text);
}
std::string Type95Record::textAt66() const {
    return textField(*this, 66, 9);
}
void Type95Record::setTextAt66(const std::string& text) {
    setLeftField(*this, 66, 9, text);
}
std::string Type95Record::textAt75() const {
    return textField(*this, 75, 7);
}
void Type95Record::setTextAt75(const std::string& text) {
    setLeftField(*this, 75, 7, text);
}
std::string Type95Record::textAt99() const {
    return textField(*this, 99, 2);
}
void Type95Record::setTextAt99(const std::string& text) {
    setLeftField(*this, 99, 2, text);
}
std::string Type95Record::textAt123() const {
    return textField(*this, 123, 3);
}
void Type95Record::setTextAt123(const std::string& text) {
    setRightField(*this, 123, 3, text);
}
std::string Type95Record::textAt126() const {
    return textField(*this, 126, 3);
}
void Type95Record::setTextAt126(const std::string& text) {
    setRightField(*this, 126, 3, text);
}
std::string Type95Record::textAt129() const {
    return textField(*this, 129, 4);
}
void Type95Record::setTextAt129(const std::string& text) {
    setLeftField(*this, 129, 4, text);
}
std::string Type95Record::textAt133() const {
    return textField(*this, 133, 3);
}
void Type95Record::setTextAt133(const std::string& text) {
    setLeftField(*this, 133, 3, text);
}

char Type95Record::codeAt48() const {
    return codeField(*this, 48);
}
bool Type95Record::setCodeAt48(char code) {
    return setCodeField(*this, 48, code, "YNAU ");
}
char Type95Record::codeAt49() const {
    return codeField(*this, 49);
}
bool Type95Record::setCodeAt49(char code) {
    return setCodeField(*this, 49, code, "ST ");
}
char Type95Record::codeAt98() const {
    return codeField(*this, 98);
}
bool Type95Record::setCodeAt98(char code) {
    return setCodeField(*this, 98, code, "IUOS ");
}
char Type95Record::codeAt105() const {
    return codeField(*this, 105);
}
bool Type95Record::setCodeAt105(char code) {
    return setCodeField(*this, 105, code, " ABCIM");
}

std::uint32_t Type95Record::dateAt82() const {
    return dateField(*this, 82);
}
void Type95Record::setDateAt82(std::uint32_t yyyymmdd) {
    setDateField(*this, 82, yyyymmdd);
}
std::uint32_t Type95Record::dateAt90() const {
    return dateField(*this, 90);
}
void Type95Record::setDateAt90(std::uint32_t yyyymmdd) {
    setDateField(*this, 90, yyyymmdd);
}

std::uint32_t Type95Record::numberAt102() const {
    return numberField(*this, 102, 3);
}
void Type95Record::setNumberAt102(std::uint32_t value) {
    setOptionalNumberField(*this, 102, 3, value);
}

std::string Type95Record::tail() const {
    return tailField(*this, kTailColumn);
}
void Type95Record::setTail(const std::string& text) {
    setTailField(*this, kTailColumn, text);
}

}  // namespace rovezizi
