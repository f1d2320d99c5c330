/*
 * Keeps the fields of a type 97 record at fixed columns, except that the text and the tail depend
 * on the width in columns 20-22: the text ends and the tail starts at column 23 plus that width.
 * So the width has to be stored before either of them is written.
 */
#include "records/Type97Record.h"

#include <algorithm>

#include "records/FieldCodecs.h"

namespace rovezizi {

namespace {

constexpr std::uint32_t kDefaultWidth = 11;

}  // namespace

Type97Record::Type97Record(const ConfigRecord& record) {
    if (!convertFrom(record, record.typeCode() == kTypeCode,
                     std::max(record.length(), kMinimumLength))) {
        // A width of 11 puts the tail at column 34, the end of the shortest record (23 + 11 = 34).
        setWidth(kDefaultWidth);
        setTypeCode(kTypeCode);
    }
}

Type97Record::Type97Record(std::uint32_t number, char codeAt5, std::uint32_t width,
                           const std::string& text, const std::string& tail) {
    makeBlankOfType(kTextColumn + width, kTypeCode);
    setNumber(number);
    setCodeAt5(codeAt5);
    // Has to come before setRightText and setTail, which read the width back from the record.
    setWidth(width);
    setRightText(text);
    setTail(tail);
}

std::uint32_t Type97Record::number() const {
    return numberField(*this, 2, 3);
}
void Type97Record::setNumber(std::uint32_t value) {
    setOptionalNumberField(*this, 2, 3, value);
}

char Type97Record::codeAt5() const {
    return codeField(*this, 5);
}
bool Type97Record::setCodeAt5(char code) {
    return setCodeField(*this, 5, code, "YNA ");
}

std::uint32_t Type97Record::width() const {
    return numberField(*this, 20, 3);
}
void Type97Record::setWidth(std::uint32_t width) {
    setNumberField(*this, 20, 3, width);
}

std::string Type97Record::rightText() const {
    return textField(*this, kTextColumn, width());
}
void Type97Record::setRightText(const std::string& text) {
    setRightField(*this, kTextColumn, width(), text);
}

std::string Type97Record::tail() const {
    return tailField(*this, kTextColumn + width());
}
void Type97Record::setTail(const std::string& text) {
    setTailField(*this, kTextColumn + width(), text);
}

}  // namespace rovezizi
