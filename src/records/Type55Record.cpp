/*
 * Gives access by column to a fixed-length record with a short header and a run of equal groups.
 * The constructors settle length and type first, and the header accessors then use fixed columns.
 * The group accessors differ only in offset and width, and all go through one private reader and
 * one private writer, which check the group number and work out the column.
 */
#include "records/Type55Record.h"

#include "records/FieldCodecs.h"

namespace rovezizi {

namespace {

// The groups run to the very end of the record: 19 + 4 * 16 = 83, which is kLength. A change to
// the start, the group length or the group count has to keep that sum.
constexpr std::size_t kFirstGroupColumn = 19;
constexpr std::size_t kGroupLength = 16;

}  // namespace

Type55Record::Type55Record(const ConfigRecord& record) {
    if (!convertFrom(record, record.typeCode() == kTypeCode && record.length() == kLength,
                     kLength)) {
        // Reached when the source was not copied; the blank made in its place still needs its
        // type.
        setTypeCode(kTypeCode);
    }
}

Type55Record::Type55Record(const std::string& textAt2, char codeAt8, const std::string& textAt13) {
    // Sets the full length at once, so the group columns exist although no group text is given
    // here.
    makeBlankOfType(kLength, kTypeCode);
    setTextAt2(textAt2);
    setCodeAt8(codeAt8);
    setTextAt13(textAt13);
}

std::string Type55Record::textAt2() const {
    return textField(*this, 2, 6);
}
void Type55Record::setTextAt2(const std::string& text) {
    setRightField(*this, 2, 6, text);
}
std::string Type55Record::textAt13() const {
    return textField(*this, 13, 6);
}
void Type55Record::setTextAt13(const std::string& text) {
    setRightField(*this, 13, 6, text);
}

char Type55Record::codeAt8() const {
    return codeField(*this, 8);
}
bool Type55Record::setCodeAt8(char code) {
    return setCodeField(*this, 8, code, "IRONUSB");
}

std::string Type55Record::groupTextAt0(std::size_t group) const {
    return groupText(group, 0, 4);
}
void Type55Record::setGroupTextAt0(std::size_t group, const std::string& text) {
    setGroupText(group, 0, 4, text);
}
std::string Type55Record::groupTextAt4(std::size_t group) const {
    return groupText(group, 4, 4);
}
void Type55Record::setGroupTextAt4(std::size_t group, const std::string& text) {
    setGroupText(group, 4, 4, text);
}
std::string Type55Record::groupTextAt8(std::size_t group) const {
    return groupText(group, 8, 8);
}
void Type55Record::setGroupTextAt8(std::size_t group, const std::string& text) {
    setGroupText(group, 8, 8, text);
}

std::string Type55Record::groupText(std::size_t group, std::size_t offset,
                                    std::size_t width) const {
    // Without this check group 4 would start at column 83, just past the last column.
    if (group >= kGroupCount) {
        return std::string();
    }
    // The text at offset 8 of group 2 starts at 19 + 2 * 16 + 8 = 59 and ends at column 66.
    return textField(*this, kFirstGroupColumn + group * kGroupLength + offset, width);
}

void Type55Record::setGroupText(std::size_t group, std::size_t offset, std::size_t width,
                                const std::string& text) {
    if (group < kGroupCount) {
        setLeftField(*this, kFirstGroupColumn + group * kGroupLength + offset, width, text);
    }
}

}  // namespace rovezizi
