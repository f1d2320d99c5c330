/*
 * Gives access to three fixed fields and an open-ended tail of a record. The constructors convert
 * a source or make a blank of one of two lengths; the accessors then work on the record's text by
 * column.
 */
#include "records/Type96Record.h"

#include "records/FieldCodecs.h"

namespace rovezizi {

namespace {

constexpr std::size_t kTailColumn = 50;

}  // namespace

Type96Record::Type96Record(const ConfigRecord& record) {
    // Length is not tested, so a type 96 record is copied whether short or long.
    if (!convertFrom(record, record.typeCode() == kTypeCode, kLength)) {
        setTypeCode(kTypeCode);
    }
}

Type96Record::Type96Record(bool shortRecord, const std::string& textAt2,
                           const std::string& textAt12, char codeAt28, const std::string& tail) {
    // Fixes the length before any field is written; the setters rely on this blank.
    makeBlankOfType(shortRecord ? kShortLength : kLength, kTypeCode);
    setTextAt2(textAt2);
    setTextAt12(textAt12);
    setCodeAt28(codeAt28);
    setTail(tail);
}

std::string Type96Record::textAt2() const {
    return textField(*this, 2, 7);
}
void Type96Record::setTextAt2(const std::string& text) {
    setLeftField(*this, 2, 7, text);
}
std::string Type96Record::textAt12() const {
    return textField(*this, 12, 8);
}
void Type96Record::setTextAt12(const std::string& text) {
    setLeftField(*this, 12, 8, text);
}

char Type96Record::codeAt28() const {
    return codeField(*this, 28);
}
bool Type96Record::setCodeAt28(char code) {
    // The blank is one of the accepted codes, so storing it gives true.
    return setCodeField(*this, 28, code, "YNA ");
}

std::string Type96Record::tail() const {
    // No width is passed, unlike the other fields: the tail is defined by its first column alone.
    return tailField(*this, kTailColumn);
}
void Type96Record::setTail(const std::string& text) {
    setTailField(*this, kTailColumn, text);
}

}  // namespace rovezizi
