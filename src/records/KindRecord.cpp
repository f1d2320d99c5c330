#include "records/KindRecord.h"

namespace rovezizi {

// Only the layout's address is kept, so the layout must outlive the record and its copies.
KindRecord::KindRecord(const RecordLayout& layout, const ConfigRecord& source) : layout_(&layout) {
    convertToKind(*this, source, layout);
}

KindRecord KindRecord::blank(const RecordLayout& layout, std::size_t length) {
    KindRecord record(layout);
    makeBlankOfKind(record, layout, length);
    return record;
}

KindRecord KindRecord::fromLine(const RecordLayout& layout, const std::string& line) {
    KindRecord record(layout);
    kindFromLine(record, line, layout);
    return record;
}

// Names are compared exactly, case included, and the first match wins. The result points into the
// layout's table, not into the record.
const FieldLayout* KindRecord::named(const std::string& name) const {
    for (const FieldLayout& candidate : *layout_) {
        if (name == candidate.name) return &candidate;
    }
    return nullptr;
}

// The name is looked up before the entry, so an unknown name gives null without `entryStart` being
// asked. `column` is meaningful only when the result is not null.
const FieldLayout* KindRecord::namedInEntry(std::size_t index, const std::string& name,
                                            std::size_t& column) const {
    const EntryShape& entries = layout_->entries;
    for (std::size_t i = 0; i < entries.fieldCount; ++i) {
        if (name == entries.fields[i].name) {
            return entryStart(*this, *layout_, index, column) ? &entries.fields[i] : nullptr;
        }
    }
    return nullptr;
}

std::string KindRecord::textOf(const std::string& name) const {
    const FieldLayout* f = named(name);
    return f == nullptr ? std::string() : textOf(*f);
}

std::uint32_t KindRecord::numberOf(const std::string& name) const {
    const FieldLayout* f = named(name);
    return f == nullptr ? 0 : numberOf(*f);
}

char KindRecord::characterOf(const std::string& name) const {
    const FieldLayout* f = named(name);
    return f == nullptr || !readsCharacter(f->family) ? ' ' : readCharacter(*this, *f);
}

bool KindRecord::setTextOf(const std::string& name, const std::string& text) {
    const FieldLayout* f = named(name);
    return f != nullptr && setTextOf(*f, text);
}

bool KindRecord::setNumberOf(const std::string& name, std::uint32_t value) {
    const FieldLayout* f = named(name);
    return f != nullptr && setNumberOf(*f, value);
}

bool KindRecord::setCharacterOf(const std::string& name, char c) {
    const FieldLayout* f = named(name);
    return f != nullptr && setCharacterOf(*f, c);
}

std::string KindRecord::textOf(const FieldLayout& field) const {
    if (readsNumber(field.family) || readsCharacter(field.family)) return std::string();
    return readText(*this, *layout_, field);
}

std::uint32_t KindRecord::numberOf(const FieldLayout& field) const {
    return readNumber(*this, *layout_, field);
}

bool KindRecord::setTextOf(const FieldLayout& field, const std::string& text) {
    return writeText(*this, *layout_, field, text);
}

bool KindRecord::setNumberOf(const FieldLayout& field, std::uint32_t value) {
    return writeNumber(*this, *layout_, field, value);
}

bool KindRecord::setCharacterOf(const FieldLayout& field, char c) {
    return writeCharacter(*this, field, c);
}

bool KindRecord::setDescriptionOf(const std::string& name, const std::string& text,
                                  bool fixedLength, bool mark) {
    const FieldLayout* f = named(name);
    return f != nullptr && writeDescription(*this, *f, text, fixedLength, mark);
}

std::size_t KindRecord::entryCount() const {
    return entryCountIn(*this, *layout_);
}

bool KindRecord::entryTextOf(std::size_t index, const std::string& name, std::string& text) const {
    std::size_t column = 0;
    const FieldLayout* f = namedInEntry(index, name, column);
    // On false, `text` keeps what the caller had in it.
    if (f == nullptr || readsNumber(f->family) || readsCharacter(f->family)) return false;
    text = readText(*this, *layout_, *f, column);
    return true;
}

bool KindRecord::entryNumberOf(std::size_t index, const std::string& name,
                               std::uint32_t& value) const {
    std::size_t column = 0;
    const FieldLayout* f = namedInEntry(index, name, column);
    // The result is reported apart from `value`, because a 0 alone could not tell a refused field
    // from a stored zero.
    if (f == nullptr || !readsNumber(f->family)) return false;
    value = readNumber(*this, *layout_, *f, column);
    return true;
}

char KindRecord::entryCharacterOf(std::size_t index, const std::string& name) const {
    std::size_t column = 0;
    const FieldLayout* f = namedInEntry(index, name, column);
    return f == nullptr || !readsCharacter(f->family) ? ' ' : readCharacter(*this, *f, column);
}

bool KindRecord::setEntryTextOf(std::size_t index, const std::string& name,
                                const std::string& text) {
    std::size_t column = 0;
    const FieldLayout* f = namedInEntry(index, name, column);
    // `column`, filled by the lookup above, tells the write which entry is meant; the field's
    // description is the same for all entries.
    return f != nullptr && writeText(*this, *layout_, *f, text, column);
}

bool KindRecord::setEntryNumberOf(std::size_t index, const std::string& name, std::uint32_t value) {
    std::size_t column = 0;
    const FieldLayout* f = namedInEntry(index, name, column);
    return f != nullptr && writeNumber(*this, *layout_, *f, value, column);
}

bool KindRecord::isEntryField(const FieldLayout& field) const {
    const EntryShape& entries = layout_->entries;
    return &field >= entries.fields && &field < entries.fields + entries.fieldCount;
}

bool KindRecord::setEntryTextOf(std::size_t index, const FieldLayout& field,
                                const std::string& text) {
    std::size_t column = 0;
    return isEntryField(field) && entryStart(*this, *layout_, index, column) &&
           writeText(*this, *layout_, field, text, column);
}

bool KindRecord::setEntryNumberOf(std::size_t index, const FieldLayout& field,
                                  std::uint32_t value) {
    std::size_t column = 0;
    return isEntryField(field) && entryStart(*this, *layout_, index, column) &&
           writeNumber(*this, *layout_, field, value, column);
}

bool KindRecord::setEntryCharacterOf(std::size_t index, const std::string& name, char c) {
    std::size_t column = 0;
    const FieldLayout* f = namedInEntry(index, name, column);
    return f != nullptr && writeCharacter(*this, *f, c, column);
}

bool KindRecord::addEntry(std::size_t& index) {
    return appendBlankEntry(*this, *layout_, index);
}

}  // namespace rovezizi
