/*
 * Handles a record made of a fixed header and a variable number of equal entries. The entry count
 * is worked out from the record itself on each call, so there is no separate counter to keep in
 * step. The entry accessors pass one shared layout, an offset and a width to common helpers, which
 * turn an index into columns and report whether the entry exists. A new entry is first appended
 * and then filled through the same setters.
 */
#include "records/Type56Record.h"

#include "records/FieldCodecs.h"

namespace rovezizi {

namespace {

// Header length, then entry length; the four entry texts fill the 30 exactly, as 6 + 16 + 5 + 3.
// The 14 has to agree with kHeaderLength, which sizes a new record without entries.
constexpr EntryLayout kLayout{14, 30};

}  // namespace

Type56Record::Type56Record(const ConfigRecord& record) {
    // The length asked for covers whole entries only: a source holding two gives 14 + 2 * 30 = 74
    // characters. The count is taken with this layout even when the source is of another type.
    if (!convertFrom(
            record, record.typeCode() == kTypeCode,
            kLayout.headerLength + kLayout.entryLength * rovezizi::entryCount(record, kLayout))) {
        setTypeCode(kTypeCode);
    }
}

Type56Record::Type56Record(const std::string& textAt2, char codeAt8, char codeAt9,
                           const std::string& textAt10) {
    // Must precede the setters, which write into the blank it makes.
    makeBlankOfType(kHeaderLength, kTypeCode);
    setTextAt2(textAt2);
    setCodeAt8(codeAt8);
    setCodeAt9(codeAt9);
    setTextAt10(textAt10);
}

std::string Type56Record::textAt2() const {
    return textField(*this, 2, 6);
}
void Type56Record::setTextAt2(const std::string& text) {
    setRightField(*this, 2, 6, text);
}
std::string Type56Record::textAt10() const {
    return textField(*this, 10, 4);
}
void Type56Record::setTextAt10(const std::string& text) {
    setLeftField(*this, 10, 4, text);
}

char Type56Record::codeAt8() const {
    return codeField(*this, 8);
}
bool Type56Record::setCodeAt8(char code) {
    return setCodeField(*this, 8, code, "IRONUS");
}
char Type56Record::codeAt9() const {
    return codeField(*this, 9);
}
bool Type56Record::setCodeAt9(char code) {
    return setCodeField(*this, 9, code, "LP");
}

std::size_t Type56Record::entryCount() const {
    // The namespace is needed, as the member of the same name hides the free function.
    return rovezizi::entryCount(*this, kLayout);
}

bool Type56Record::entryTextAt0(std::size_t index, std::string& text) const {
    return entryText(*this, kLayout, index, 0, 6, text);
}
bool Type56Record::entryTextAt6(std::size_t index, std::string& text) const {
    return entryText(*this, kLayout, index, 6, 16, text);
}
bool Type56Record::entryTextAt22(std::size_t index, std::string& text) const {
    // For entry 1 this text starts at 14 + 30 + 22 = 66 and ends at column 70.
    return entryText(*this, kLayout, index, 22, 5, text);
}
bool Type56Record::entryTextAt27(std::size_t index, std::string& text) const {
    return entryText(*this, kLayout, index, 27, 3, text);
}
bool Type56Record::setEntryTextAt0(std::size_t index, const std::string& text) {
    // The first text is the only one written right-justified; the other three go to the left.
    return setEntryRight(*this, kLayout, index, 0, 6, text);
}
bool Type56Record::setEntryTextAt6(std::size_t index, const std::string& text) {
    return setEntryLeft(*this, kLayout, index, 6, 16, text);
}
bool Type56Record::setEntryTextAt22(std::size_t index, const std::string& text) {
    return setEntryLeft(*this, kLayout, index, 22, 5, text);
}
bool Type56Record::setEntryTextAt27(std::size_t index, const std::string& text) {
    return setEntryLeft(*this, kLayout, index, 27, 3, text);
}

void Type56Record::addEntry(const std::string& textAt0, const std::string& textAt6,
                            const std::string& textAt22, const std::string& textAt27) {
    // The helper gives the number of entries after the append, so the new one has index count - 1.
    // Zero means there is no entry to fill, and testing for it keeps count - 1 from wrapping round
    // to a huge index.
    const std::size_t count = appendEntry(*this, kLayout);
    if (count > 0) {
        setEntryTextAt0(count - 1, textAt0);
        setEntryTextAt6(count - 1, textAt6);
        setEntryTextAt22(count - 1, textAt22);
        setEntryTextAt27(count - 1, textAt27);
    }
}

}  // namespace rovezizi
