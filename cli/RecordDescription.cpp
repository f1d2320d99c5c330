/*
 * Describes one record by walking the field table of its kind. describeRecord picks the layout
 * from the type code and returns early when there is no code, no layout or a refused length.
 * Otherwise it adds the layout's own fields, then its repeated entries and, for a text record, the
 * items of the text. Each value comes from shownValue and is stored by addField together with its
 * place and blank flag.
 */
#include "RecordDescription.h"

#include <cstdint>
#include <string>
#include <utility>

#include "DisplayText.h"
#include "TextItems.h"
#include "records/FieldCodecs.h"
#include "records/RecordLayout.h"
#include "records/RecordLayouts.h"
#include "records/TextRecord.h"

namespace rovezizi {
namespace {

// A field's value as the kind reads it, for display. Texts of a fixed width
// are shown without their padding; a raw tail as it stands, since its blanks
// belong to the text. A one-column field read as a number also shows the
// character it was read from.
std::string shownValue(const ConfigRecord& record, const RecordLayout& layout,
                       const FieldLayout& field, std::size_t column, bool withCharacter) {
    // `column` is an offset added to the field's own column: 0 for a field of the record, the
    // start of the entry for a field inside one.
    if (readsCharacter(field.family)) return quotedCharacter(readCharacter(record, field, column));
    if (readsNumber(field.family)) {
        const std::uint32_t value = readNumber(record, layout, field, column);
        const bool oneColumn =
            field.family == FieldFamily::Digit || field.family == FieldFamily::EnumeratedDigit;
        // The source character matters because a character that is no digit can also give a
        // number: 'P' may show as 4 from 'P'. Entries leave it out to keep their line short.
        if (!oneColumn || !withCharacter) return std::to_string(value);
        return std::to_string(value) + " from " +
               quotedCharacter(codeField(record, field.column + column));
    }
    if (field.family == FieldFamily::RawText) {
        const FieldSpan span = spanOf(record, layout, field);
        return quotedText(textField(record, span.column + column, span.width));
    }
    return quotedText(readText(record, layout, field, column));
}

void addField(const ConfigRecord& record, RecordDescription& description, std::string name,
              std::size_t column, std::size_t width, std::string value, bool readByJobs) {
    const std::string raw = rawTextField(record, column, width == 0 ? std::string::npos : width);
    // Tested on the record's own columns, not on the value, since a number field shows a number
    // even where the record holds only blanks. An empty text counts as blank too.
    const bool blank = raw.find_first_not_of(' ') == std::string::npos;
    description.fields.push_back(
        RecordField{std::move(name), column, width, std::move(value), blank, readByJobs});
}

// Each entry on one line: its fields' values, each after its lead.
void addEntries(const ConfigRecord& record, const RecordLayout& layout,
                RecordDescription& description) {
    const EntryShape& entries = layout.entries;
    // Depends on the record, as some carry their own entry width: a type 78 record with width 4
    // has entries of 9 columns, 4 of text and 5 of number.
    const std::size_t entryLength = entryLengthIn(record, layout);
    std::size_t column = 0;
    // entryStart sets `column` to the start of entry i and ends the loop by returning false.
    for (std::size_t i = 0; entryStart(record, layout, i, column); ++i) {
        std::string value;
        for (std::size_t f = 0; f < entries.fieldCount; ++f) {
            value += entries.fields[f].lead;
            value += shownValue(record, layout, entries.fields[f], column, false);
        }
        addField(record, description, std::string(entries.label) + " " + std::to_string(i + 1),
                 column, entryLength, value, false);
    }
}

}  // namespace

RecordDescription describeRecord(const ConfigRecord& record) {
    RecordDescription description;
    const int type = record.typeCode();
    if (type < 0) {
        description.kind = "no type code";
        return description;
    }
    const RecordLayout* layout = layoutOfType(type);
    if (layout == nullptr) {
        description.kind = "unknown kind";
        return description;
    }
    description.kind = layout->kind;
    description.nominalLength = layout->length;
    // nominalLength is already set here, so a refused record still tells which length its kind
    // takes.
    if (layout->acceptance == Acceptance::ExactLength && record.length() != layout->length) {
        description.lengthRefused = true;
        return description;
    }
    for (const FieldLayout& field : *layout) {
        const FieldSpan span = spanOf(record, *layout, field);
        addField(record, description, field.name, span.column,
                 runsToEnd(field.family) ? 0 : span.width,
                 shownValue(record, *layout, field, 0, true), field.readByJobs);
    }
    addEntries(record, *layout, description);
    // Layouts are told apart by address, so this holds only for the very object that layoutOfType
    // gives out for text records.
    if (layout == &kTextLayout) {
        const TextRecord text(record);
        description.items = describeTextItems(text.tag(), text.content());
    }
    return description;
}

}  // namespace rovezizi
