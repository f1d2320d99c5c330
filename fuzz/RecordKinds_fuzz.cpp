// Fuzz target: a record read from any bytes, converted to every kind and
// made from it as a line of text, with every field of every kind (and of
// every entry) read and written on the result, and the typed records' own
// accessors used.
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzInput.h"
#include "records/ConfigRecord.h"
#include "records/HeaderRecord.h"
#include "records/KindRecord.h"
#include "records/ProductRecord.h"
#include "records/RecordLayout.h"
#include "records/SectionRecord.h"
#include "records/SystemRecord.h"
#include "records/TextRecord.h"
#include "records/Type95Record.h"

namespace rovezizi::fuzz {
namespace {

// What the setters write: a text, a number, a character and an index.
struct Values {
    std::string text;
    std::uint32_t number = 0;
    char character = ' ';
    std::size_t index = 0;
};

void useRecord(const ConfigRecord& record) {
    std::ostringstream out;
    record.writeLine(out);
    (void)record.visibleLength();
    (void)record.typeCode();
}

// Reads the field through every getter, then writes it through every
// setter (those of another value type change nothing).
void exerciseField(KindRecord& record, const FieldLayout& field, const Values& v) {
    (void)record.textOf(field.name);
    (void)record.numberOf(field.name);
    (void)record.characterOf(field.name);
    record.setTextOf(field.name, v.text);
    record.setNumberOf(field.name, v.number);
    record.setCharacterOf(field.name, v.character);
    record.setDescriptionOf(field.name, v.text, v.number % 2 == 0, v.number % 3 == 0);
}

void exerciseEntries(KindRecord& record, const Values& v) {
    const EntryShape& entries = record.layout().entries;
    std::string text;
    std::uint32_t number = 0;
    for (std::size_t f = 0; f < entries.fieldCount; ++f) {
        const char* name = entries.fields[f].name;
        for (std::size_t i = 0; i <= record.entryCount(); ++i) {
            record.entryTextOf(i, name, text);
            record.entryNumberOf(i, name, number);
            (void)record.entryCharacterOf(i, name);
        }
        record.setEntryTextOf(v.index, name, v.text);
        record.setEntryNumberOf(v.index, name, v.number);
        record.setEntryCharacterOf(v.index, name, v.character);
    }
    std::size_t added = 0;
    if (record.addEntry(added)) {
        for (std::size_t f = 0; f < entries.fieldCount; ++f) {
            record.setEntryTextOf(added, entries.fields[f].name, v.text);
        }
    }
}

void everyKind(const ConfigRecord& source, const Values& v) {
    const std::string line(source.text(), source.length());
    std::size_t count = 0;
    const RecordLayout* const* layouts = allLayouts(count);
    for (std::size_t k = 0; k < count; ++k) {
        for (KindRecord record :
             {KindRecord(*layouts[k], source), KindRecord::fromLine(*layouts[k], line)}) {
            for (const FieldLayout& field : record.layout()) exerciseField(record, field, v);
            exerciseEntries(record, v);
            useRecord(record);
        }
    }
}

// The accessors of the typed records beyond the fields by name.
void typedKinds(const ConfigRecord& source, const Values& v) {
    const std::string line(source.text(), source.length());
    const HeaderRecord header(line);
    (void)header.pbCode();
    (void)header.countryCode();
    (void)header.languageCode();
    useRecord(HeaderRecord(v.number, v.text));
    (void)SectionRecord(source).sectionKind();
    useRecord(SectionRecord(static_cast<int>(v.number % 12), v.text));
    const TextRecord text(source);
    (void)text.tag();
    (void)text.content();
    (void)TextRecord::tagViewOf(source);
    (void)TextRecord::contentViewOf(source);
    useRecord(TextRecord(v.text, v.text));
    const SystemRecord system(source);
    (void)system.description();
    (void)system.typeAndModel();
    useRecord(SystemRecord(v.text, v.text, v.text, v.text));
    for (ProductRecord product : {ProductRecord(source), ProductRecord(line)}) {
        std::string code;
        std::uint32_t quantity = 0;
        for (std::size_t i = 0; i <= product.entryCount(); ++i) {
            product.entryCodeAndQuantity(i, code, quantity);
        }
        (void)product.machineType();
        (void)product.model();
        product.addFeature(v.text, v.number);
        useRecord(product);
    }
    useRecord(ProductRecord(static_cast<int>(v.number % 100), v.text, v.text, v.number));
    Type95Record t95(source);
    (void)t95.isColumn61One();
    (void)t95.isColumn61NotZero();
    t95.setIdentifier(v.text, v.number % 2 == 0);
    t95.setSecondIdentifier(v.text, v.number % 3 == 0);
    useRecord(t95);
    useRecord(Type95Record(v.number % 2 == 0, v.number % 3 == 0, v.text, v.text, v.text));
}

}  // namespace
}  // namespace rovezizi::fuzz

// Input: a line of setter values (text; the following four bytes a number,
// then a character and an index byte), the rest the record, read as a job
// reads a line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rovezizi;
    fuzz::FuzzInput input(data, size);
    fuzz::Values values;
    values.text = input.takeLine();
    values.number = input.takeNumber();
    values.character = static_cast<char>(input.takeByte());
    values.index = input.takeByte();
    std::istringstream lines(input.takeRest());
    ConfigRecord record;
    record.readLine(lines, '\n');
    fuzz::everyKind(record, values);
    fuzz::typedKinds(record, values);
    return 0;
}
