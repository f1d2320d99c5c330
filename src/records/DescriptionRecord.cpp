/*
 * Builds type 05 records from another record or from single values, and reads and writes their
 * fields through the shared field functions. The constructors that take characters or digits for
 * columns 11 and 12 first delegate to the shorter one, which lays out the blank record, its
 * description and its number.
 */
#include "records/DescriptionRecord.h"

#include <algorithm>
#include <cstring>

#include "records/FieldCodecs.h"

namespace rovezizi {

namespace {

constexpr const char* kDigits11 = "0123456789";
// A character's position is its value: 'P' stands at position 4 and 'U' at 5.
constexpr const char* kDigits12 = "0123PU6789";
constexpr std::size_t kDescriptionColumn = 16;
// Column 16 plus these 60 characters gives 76, the same as kLength.
constexpr std::size_t kDescriptionWidth = 60;

}  // namespace

DescriptionRecord::DescriptionRecord(const ConfigRecord& record) {
    if (!convertFrom(record, record.typeCode() == kTypeCode, record.length())) {
        // Bounded by the source's visible length, so the copy also fits the blank of the source's
        // length. From 100 visible characters 76 are copied.
        const std::size_t prefix = std::min(record.visibleLength(), kLength);
        std::memcpy(mutableText(), record.text(), prefix);
        // Comes after the copy, which has just put the source's own type into columns 0-1.
        setTypeCode(kTypeCode);
    }
}

DescriptionRecord::DescriptionRecord(const std::string& description, bool fixedLength, bool mark,
                                     std::uint32_t number) {
    makeBlankOfType(kLength, kTypeCode);
    setDescription(description, fixedLength, mark);
    setNumberAt13(number);
}

DescriptionRecord::DescriptionRecord(const std::string& description, bool fixedLength, bool mark,
                                     std::uint32_t number, int digit11, int digit12)
    : DescriptionRecord(description, fixedLength, mark, number) {
    setDigitAt11(digit11);
    setDigitAt12(digit12);
}

// Stores both characters untranslated, so the argument type matters: '4' for column 12 stays '4',
// while the int 4 is written as 'P'.
DescriptionRecord::DescriptionRecord(const std::string& description, bool fixedLength, bool mark,
                                     std::uint32_t number, char character11, char character12)
    : DescriptionRecord(description, fixedLength, mark, number) {
    setCharacterField(*this, 11, character11);
    setCharacterField(*this, 12, character12);
}

int DescriptionRecord::digitAt11() const {
    return digitField(*this, 11, kDigits11, 0, 0);
}
void DescriptionRecord::setDigitAt11(int value) {
    setDigitField(*this, 11, value, kDigits11);
}
int DescriptionRecord::digitAt12() const {
    return digitField(*this, 12, kDigits12, 0, 0);
}
void DescriptionRecord::setDigitAt12(int value) {
    setDigitField(*this, 12, value, kDigits12);
}

std::uint32_t DescriptionRecord::numberAt13() const {
    return numberField(*this, 13, 3);
}
void DescriptionRecord::setNumberAt13(std::uint32_t value) {
    setOptionalNumberField(*this, 13, 3, value);
}

std::string DescriptionRecord::description() const {
    return tailField(*this, kDescriptionColumn);
}

void DescriptionRecord::setDescription(const std::string& text, bool fixedLength, bool mark) {
    setDescriptionField(*this, kDescriptionColumn, kDescriptionWidth, text, fixedLength, mark);
}

}  // namespace rovezizi
