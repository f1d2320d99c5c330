/*
 * Gives access by column to a record of fixed length. A source record is either copied or replaced
 * by a blank, and the text and code accessors then work on columns 2 to 35; none of them reaches
 * columns 36 to 110. Justification differs from field to field, so each setter has to keep its
 * own.
 */
#include "records/Type54Record.h"

#include "records/FieldCodecs.h"

namespace rovezizi {

Type54Record::Type54Record(const ConfigRecord& record) {
    // Type and length must both match: a type 54 record of 110 characters is not copied but gives
    // a blank.
    if (!convertFrom(record, record.typeCode() == kTypeCode && record.length() == kLength,
                     kLength)) {
        setTypeCode(kTypeCode);
    }
}

Type54Record::Type54Record(const std::string& textAt2, char codeAt8, const std::string& textAt9,
                           const std::string& textAt13, const std::string& textAt20,
                           const std::string& textAt27) {
    // The blank comes first, since making it later would wipe the fields already set.
    makeBlankOfType(kLength, kTypeCode);
    setTextAt2(textAt2);
    setCodeAt8(codeAt8);
    setTextAt9(textAt9);
    setTextAt13(textAt13);
    setTextAt20(textAt20);
    setTextAt27(textAt27);
}

std::string Type54Record::textAt2() const {
    return textField(*this, 2, 6);
}
void Type54Record::setTextAt2(const std::string& text) {
    setRightField(*this, 2, 6, text);
}
std::string Type54Record::textAt9() const {
    return textField(*this, 9, 4);
}
void Type54Record::setTextAt9(const std::string& text) {
    setLeftField(*this, 9, 4, text);
}
std::string Type54Record::textAt13() const {
    return textField(*this, 13, 7);
}
void Type54Record::setTextAt13(const std::string& text) {
    setRightField(*this, 13, 7, text);
}
std::string Type54Record::textAt20() const {
    return textField(*this, 20, 7);
}
void Type54Record::setTextAt20(const std::string& text) {
    setRightField(*this, 20, 7, text);
}
std::string Type54Record::textAt27() const {
    return textField(*this, 27, 9);
}
void Type54Record::setTextAt27(const std::string& text) {
    setLeftField(*this, 27, 9, text);
}

char Type54Record::codeAt8() const {
    return codeField(*this, 8);
}
bool Type54Record::setCodeAt8(char code) {
    // A code outside the list gives false; the constructor does not pass that result on.
    return setCodeField(*this, 8, code, "IRONUSBD");
}

}  // namespace rovezizi
