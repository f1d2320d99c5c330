/*
 * Handles a record whose entry size is stated in its own header. The width at columns 16-18 is
 * kept in entryWidth_, and the entry methods build their layout from that member, not from the
 * columns. It therefore has to be read again whenever the header is replaced or the width
 * rewritten, before any entry is touched. Conversion, building from a line and setting the width
 * all do this through readEntryWidth.
 */
#include "records/Type78Record.h"

#include "records/FieldCodecs.h"

namespace rovezizi {

namespace {

// Used only for blanks made from records of another type; entries are then 11 + 5 = 16 characters
// long.
constexpr std::uint32_t kDefaultWidth = 11;
constexpr std::size_t kNumberWidth = 5;

// A width of 0 still gives entries of 5 characters, the number alone, so the entry length is never
// zero.
EntryLayout layoutFor(std::uint32_t width) {
    return EntryLayout{Type78Record::kHeaderLength, width + kNumberWidth};
}

}  // namespace

Type78Record::Type78Record(const ConfigRecord& record) {
    const EntryLayout blank = layoutFor(kDefaultWidth);
    // The default width only sizes a blank. A source with room for two such entries gives 19 + 2 *
    // 16 = 51 characters, while a type 78 record is copied whatever its width.
    if (!convertFrom(
            record, record.typeCode() == kTypeCode,
            blank.headerLength + blank.entryLength * rovezizi::entryCount(record, blank))) {
        setEntryWidth(kDefaultWidth);
        setCharacterField(*this, 2, '1');
        setCharacterField(*this, 3, '1');
        setTypeCode(kTypeCode);
    }
    // Needed for the copied record, whose own width has not been read yet; after a blank it reads
    // the same value again.
    readEntryWidth();
}

Type78Record::Type78Record(const std::string& line) {
    // The line is stored twice. The first time it is there to be measured, since its width and
    // entry count must be known before the final length can be. The second time it is cut or
    // filled to that length: at width 11, a line of 60 characters holds two whole entries and is
    // cut to 51.
    assignText(line.c_str());
    readEntryWidth();
    const EntryLayout layout = layoutFor(entryWidth_);
    assignPadded(layout.headerLength + layout.entryLength * rovezizi::entryCount(*this, layout),
                 line.c_str());
    // Comes last, because storing the line brings back the line's own type code.
    setTypeCode(kTypeCode);
}

Type78Record::Type78Record(int digitAt2, int digitAt3, const std::string& textAt4,
                           const std::string& textAt8, std::uint32_t number,
                           std::uint32_t entryWidth) {
    makeBlankOfType(kHeaderLength, kTypeCode);
    setDigitAt2(digitAt2);
    setDigitAt3(digitAt3);
    setTextAt4(textAt4);
    setTextAt8(textAt8);
    setNumber(number);
    setEntryWidth(entryWidth);
}

bool Type78Record::isDigitAt2One() const {
    return enumeratedDigitField(*this, 2) == 1;
}
bool Type78Record::isDigitAt2Two() const {
    return enumeratedDigitField(*this, 2) == 2;
}
void Type78Record::setDigitAt2(int value) {
    setEnumeratedDigitField(*this, 2, value);
}

int Type78Record::digitAt3() const {
    return digitField(*this, 3, "1", 1, 2);
}
void Type78Record::setDigitAt3(int value) {
    setEnumeratedDigitField(*this, 3, value);
}

std::string Type78Record::textAt4() const {
    return textField(*this, 4, 4);
}
void Type78Record::setTextAt4(const std::string& text) {
    setLeftField(*this, 4, 4, text);
}
std::string Type78Record::textAt8() const {
    return textField(*this, 8, 3);
}
void Type78Record::setTextAt8(const std::string& text) {
    setLeftField(*this, 8, 3, text);
}

std::uint32_t Type78Record::number() const {
    return numberField(*this, 11, 5);
}
void Type78Record::setNumber(std::uint32_t value) {
    setNumberField(*this, 11, 5, value);
}

void Type78Record::setEntryWidth(std::uint32_t width) {
    // Entries already in the record are not laid out again: a new width only changes how the same
    // characters are divided. Set it before adding entries.
    setNumberField(*this, 16, 3, width);
    readEntryWidth();
}

void Type78Record::readEntryWidth() {
    // Reading the columns back keeps the member equal to what the record holds, even where that
    // differs from the number passed in.
    entryWidth_ = numberField(*this, 16, 3);
}

std::size_t Type78Record::entryCount() const {
    return rovezizi::entryCount(*this, layoutFor(entryWidth_));
}

bool Type78Record::entryText(std::size_t index, std::string& text) const {
    return rovezizi::entryText(*this, layoutFor(entryWidth_), index, 0, entryWidth_, text);
}

bool Type78Record::entryNumber(std::size_t index, std::uint32_t& value) const {
    // The number follows the text, so its offset is the width: at width 11, entry 1 starts at 19 +
    // 16 = 35 and its number at 46.
    return rovezizi::entryNumber(*this, layoutFor(entryWidth_), index, entryWidth_, kNumberWidth,
                                 value);
}

bool Type78Record::setEntry(std::size_t index, const std::string& text, std::uint32_t value) {
    // If the text cannot be stored, the number is not tried.
    return setEntryText(index, text) && setEntryNumber(index, value);
}

bool Type78Record::setEntryText(std::size_t index, const std::string& text) {
    return setEntryLeft(*this, layoutFor(entryWidth_), index, 0, entryWidth_, text);
}

bool Type78Record::setEntryNumber(std::size_t index, std::uint32_t value) {
    return rovezizi::setEntryNumber(*this, layoutFor(entryWidth_), index, entryWidth_, kNumberWidth,
                                    value);
}

void Type78Record::addEntry(const std::string& text, std::uint32_t value) {
    const std::size_t count = appendEntry(*this, layoutFor(entryWidth_));
    // A count of zero means no entry to fill; otherwise the new entry is the last one, at count -
    // 1.
    if (count > 0) {
        setEntry(count - 1, text, value);
    }
}

}  // namespace rovezizi
