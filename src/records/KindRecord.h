#ifndef ROVEZIZI_RECORDS_KINDRECORD_H
#define ROVEZIZI_RECORDS_KINDRECORD_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/ConfigRecord.h"
#include "records/RecordLayout.h"

namespace rovezizi {

// A record of any kind of the layout tables, its fields reached by name: the
// one getter and one setter per field of the kinds that have no typed record
// of their own. A name the kind does not have reads as an empty text, 0 or a
// blank, and setting it changes nothing and gives false; so does a getter or
// setter of another value type than the field's family. Entry indexes count
// from 0; an entry that does not exist is reported with false.
class KindRecord : public ConfigRecord {
public:
    // `source` converted to the kind (see convertToKind).
    KindRecord(const RecordLayout& layout, const ConfigRecord& source);

    // A blank record of the kind of `length` characters (at least one).
    static KindRecord blank(const RecordLayout& layout, std::size_t length);

    // The kind's record made from a line of text (see kindFromLine).
    static KindRecord fromLine(const RecordLayout& layout, const std::string& line);

    const RecordLayout& layout() const { return *layout_; }

    std::string textOf(const std::string& name) const;
    std::uint32_t numberOf(const std::string& name) const;
    char characterOf(const std::string& name) const;
    bool setTextOf(const std::string& name, const std::string& text);
    bool setNumberOf(const std::string& name, std::uint32_t value);
    bool setCharacterOf(const std::string& name, char c);
    // A description field with its two switches (see setDescriptionField).
    bool setDescriptionOf(const std::string& name, const std::string& text, bool fixedLength,
                          bool mark);

    std::size_t entryCount() const;
    bool entryTextOf(std::size_t index, const std::string& name, std::string& text) const;
    bool entryNumberOf(std::size_t index, const std::string& name, std::uint32_t& value) const;
    // A blank when the entry does not exist.
    char entryCharacterOf(std::size_t index, const std::string& name) const;
    bool setEntryTextOf(std::size_t index, const std::string& name, const std::string& text);
    bool setEntryNumberOf(std::size_t index, const std::string& name, std::uint32_t value);
    bool setEntryCharacterOf(std::size_t index, const std::string& name, char c);
    // Appends a blank entry; `index` receives its index. False for a kind
    // without entries.
    bool addEntry(std::size_t& index);

protected:
    // An empty record of the kind, for the typed records to build on.
    explicit KindRecord(const RecordLayout& layout) : layout_(&layout) {}

    // The same getters and setters for a field of the kind's own table, which
    // the typed records take through fieldIn (TypedKindFields.h) so that a
    // misspelt name does not compile. `field` must belong to the kind.
    std::string textOf(const FieldLayout& field) const;
    std::uint32_t numberOf(const FieldLayout& field) const;
    bool setTextOf(const FieldLayout& field, const std::string& text);
    bool setNumberOf(const FieldLayout& field, std::uint32_t value);
    bool setCharacterOf(const FieldLayout& field, char c);
    bool setEntryTextOf(std::size_t index, const FieldLayout& field, const std::string& text);
    bool setEntryNumberOf(std::size_t index, const FieldLayout& field, std::uint32_t value);

private:
    const FieldLayout* named(const std::string& name) const;
    // The entry's start, when the entry exists and `name` is one of its
    // fields.
    const FieldLayout* namedInEntry(std::size_t index, const std::string& name,
                                    std::size_t& column) const;
    bool isEntryField(const FieldLayout& field) const;

    const RecordLayout* layout_;
};

}  // namespace rovezizi

#endif
