#include "RecordDescription.h"

#include <cstdint>
#include <utility>

#include "DisplayText.h"
#include "TextItems.h"
#include "records/ClassificationRecord.h"
#include "records/DescriptionRecord.h"
#include "records/FieldCodecs.h"
#include "records/HeaderRecord.h"
#include "records/ProductRecord.h"
#include "records/SectionRecord.h"
#include "records/SystemRecord.h"
#include "records/TextRecord.h"
#include "records/Type19Record.h"
#include "records/Type38Record.h"
#include "records/Type47Record.h"
#include "records/Type50Record.h"
#include "records/Type54Record.h"
#include "records/Type55Record.h"
#include "records/Type56Record.h"
#include "records/Type59Record.h"
#include "records/Type78Record.h"
#include "records/Type95Record.h"
#include "records/Type96Record.h"
#include "records/Type97Record.h"
#include "records/Type98Record.h"
#include "records/Type99Record.h"

namespace rovezizi {
namespace {

// Adds the fields of one record to a description, marking the ones the
// record holds only blanks for.
class FieldWriter {
public:
    FieldWriter(const ConfigRecord& record, RecordDescription& description)
        : record_(record), description_(description) {}

    void text(const char* name, std::size_t column, std::size_t width, const std::string& value,
              bool readByJobs = false) {
        add(name, column, width, quotedText(value), readByJobs);
    }
    void number(const char* name, std::size_t column, std::size_t width, std::uint32_t value,
                bool readByJobs = false) {
        add(name, column, width, std::to_string(value), readByJobs);
    }
    void character(const char* name, std::size_t column, char value, bool readByJobs = false) {
        add(name, column, 1, quotedCharacter(value), readByJobs);
    }
    // A one-column field that the kind reads as a number: the number and the
    // character it was read from.
    void digit(const char* name, std::size_t column, int value, bool readByJobs = false) {
        add(name, column, 1,
            std::to_string(value) + " from " + quotedCharacter(codeField(record_, column)),
            readByJobs);
    }
    void add(const std::string& name, std::size_t column, std::size_t width,
             const std::string& value, bool readByJobs = false) {
        const std::string raw =
            rawTextField(record_, column, width == 0 ? std::string::npos : width);
        const bool blank = raw.find_first_not_of(' ') == std::string::npos;
        description_.fields.push_back(RecordField{name, column, width, value, blank, readByJobs});
    }
    // The lines that describe what the record's text holds.
    void items(std::vector<std::string> lines) { description_.items = std::move(lines); }

private:
    const ConfigRecord& record_;
    RecordDescription& description_;
};

void describeHeader(const ConfigRecord& record, FieldWriter& out) {
    const HeaderRecord h(record);
    out.number("number", 2, 2, h.number());
    out.number("first date", 4, 8, h.firstDate());
    out.text("PB code", 12, 8, h.pbCode(), true);
    out.text("text at 20", 20, 12, h.textAt20());
    out.text("text at 32", 32, 2, h.textAt32());
    out.text("text at 34", 34, 3, h.textAt34());
    out.digit("digit at 38", 38, h.digitAt38());
    out.character("code at 39", 39, h.codeAt39());
    out.digit("digit at 40", 40, h.digitAt40());
    out.text("header text", 41, 40, h.headerText());
    out.digit("digit at 92", 92, h.digitAt92());
    out.number("second date", 93, 8, h.secondDate());
    out.text("text at 123", 123, 9, h.textAt123());
    out.text("text at 132", 132, 8, h.textAt132());
    out.text("country", 140, 2, h.countryCode(), true);
    out.text("language", 142, 3, h.languageCode(), true);
    out.character("code at 165", 165, h.codeAt165());
    out.character("code at 166", 166, h.codeAt166());
}

void describeSection(const ConfigRecord& record, FieldWriter& out) {
    const SectionRecord s(record);
    out.digit("section kind", 2, s.sectionKind(), true);
    out.text("section text", 3, 40, textField(s, 3, 40));
}

void describeClassification(const ConfigRecord& record, FieldWriter& out) {
    const ClassificationRecord c(record);
    out.character("security class", 2, c.securityClass());
    out.text("class name", 3, 22, c.className());
}

void describeDescription(const ConfigRecord& record, FieldWriter& out) {
    const DescriptionRecord d(record);
    out.digit("digit at 11", 11, d.digitAt11());
    out.digit("digit at 12", 12, d.digitAt12());
    out.number("number at 13", 13, 3, d.numberAt13());
    out.text("description", 16, 0, d.description());
}

void describeText(const ConfigRecord& record, FieldWriter& out) {
    const TextRecord t(record);
    out.number("record length", 2, 4, t.recordLength());
    out.text("text at 6", 6, 3, textField(t, 6, 3));
    out.text("tag", 9, 3, t.tag(), true);
    out.text("text", TextRecord::kTextColumn, 0, t.content(), true);
    out.items(describeTextItems(t.tag(), t.content()));
}

void describeSystem(const ConfigRecord& record, FieldWriter& out) {
    const SystemRecord s(record);
    out.number("number", 2, 3, s.number());
    out.text("description", 5, 40, s.description(), true);
    out.text("machine type", 53, 4, s.machineType());
    out.text("model", 57, 3, s.model());
    out.text("type and model", 53, 7, s.typeAndModel(), true);
    out.text("text at 60", 60, 9, s.textAt60());
}

// The feature entries of the kinds that list a machine's features; `extra`
// adds what an entry of the kind holds after its code and quantity.
template <typename Kind, typename Extra>
void describeEntries(const Kind& kind, FieldWriter& out, Extra extra) {
    std::string code;
    std::uint32_t quantity = 0;
    for (std::size_t i = 0; i < kind.entryCount(); ++i) {
        if (!kind.entryCodeAndQuantity(i, code, quantity)) continue;
        out.add("feature " + std::to_string(i + 1),
                Kind::kLayout.headerLength + i * Kind::kLayout.entryLength,
                Kind::kLayout.entryLength,
                quotedText(code) + " x " + std::to_string(quantity) + extra(i));
    }
}

std::string noExtra(std::size_t) {
    return std::string();
}

void describeProduct(const ConfigRecord& record, FieldWriter& out) {
    const ProductRecord p(record);
    out.text("machine type", 2, 4, p.machineType(), true);
    out.text("model", 7, 3, p.model(), true);
    out.number("number", 10, 5, p.number());
    describeEntries(p, out, noExtra);
}

void describeType10(const ConfigRecord& record, FieldWriter& out) {
    // The kind is built from values only; its fields are read in place.
    out.number("number", 2, 3, numberField(record, 2, 3));
    out.text("text at 5", 5, 40, textField(record, 5, 40));
}

void describeType19(const ConfigRecord& record, FieldWriter& out) {
    const Type19Record r(record);
    out.text("machine type", 2, 4, r.machineType());
    out.text("model", 6, 3, r.model());
    out.text("other machine type", 9, 4, r.otherMachineType());
    out.text("other model", 13, 3, r.otherModel());
    out.character("character at 16", 16, r.characterAt16());
    describeEntries(r, out,
                    [&r](std::size_t i) { return " " + quotedCharacter(r.entryCharacter(i)); });
}

void describeType38(const ConfigRecord& record, FieldWriter& out) {
    const Type38Record r(record);
    out.text("machine type", 2, 4, r.machineType());
    out.text("model", 6, 3, r.model());
    out.digit("digit at 9", 9, r.digitAt9());
    out.number("number", 10, 5, r.number());
    out.character("character at 15", 15, r.characterAt15());
    describeEntries(r, out,
                    [&r](std::size_t i) { return ", digit " + std::to_string(r.entryDigit(i)); });
}

void describeType47(const ConfigRecord& record, FieldWriter& out) {
    const Type47Record r(record);
    out.text("machine type", 2, 4, r.machineType());
    out.text("model", 6, 3, r.model());
    out.number("number", 9, 5, r.number());
    describeEntries(r, out, noExtra);
}

void describeType50(const ConfigRecord& record, FieldWriter& out) {
    const Type50Record r(record);
    out.text("machine type", 2, 4, r.machineType());
    out.text("model", 6, 3, r.model());
    out.character("character at 9", 9, r.characterAt9());
    describeEntries(r, out,
                    [&r](std::size_t i) { return " " + quotedCharacter(r.entryCharacter(i)); });
}

void describeType54(const ConfigRecord& record, FieldWriter& out) {
    const Type54Record r(record);
    out.text("text at 2", 2, 6, r.textAt2());
    out.character("code at 8", 8, r.codeAt8());
    out.text("text at 9", 9, 4, r.textAt9());
    out.text("text at 13", 13, 7, r.textAt13());
    out.text("text at 20", 20, 7, r.textAt20());
    out.text("text at 27", 27, 9, r.textAt27());
}

void describeType55(const ConfigRecord& record, FieldWriter& out) {
    const Type55Record r(record);
    out.text("text at 2", 2, 6, r.textAt2());
    out.character("code at 8", 8, r.codeAt8());
    out.text("text at 13", 13, 6, r.textAt13());
    for (std::size_t g = 0; g < Type55Record::kGroupCount; ++g) {
        const std::size_t column = 19 + 16 * g;
        out.add("group " + std::to_string(g + 1), column, 16,
                quotedText(r.groupTextAt0(g)) + " " + quotedText(r.groupTextAt4(g)) + " " +
                    quotedText(r.groupTextAt8(g)));
    }
}

void describeType56(const ConfigRecord& record, FieldWriter& out) {
    const Type56Record r(record);
    out.text("text at 2", 2, 6, r.textAt2());
    out.character("code at 8", 8, r.codeAt8());
    out.character("code at 9", 9, r.codeAt9());
    out.text("text at 10", 10, 4, r.textAt10());
    std::string a, b, c, d;
    for (std::size_t i = 0; i < r.entryCount(); ++i) {
        r.entryTextAt0(i, a);
        r.entryTextAt6(i, b);
        r.entryTextAt22(i, c);
        r.entryTextAt27(i, d);
        out.add("entry " + std::to_string(i + 1), Type56Record::kHeaderLength + 30 * i, 30,
                quotedText(a) + " " + quotedText(b) + " " + quotedText(c) + " " + quotedText(d));
    }
}

void describeType78(const ConfigRecord& record, FieldWriter& out) {
    const Type78Record r(record);
    out.digit("digit at 2", 2, r.isDigitAt2One() ? 1 : r.isDigitAt2Two() ? 2 : 0);
    out.digit("digit at 3", 3, r.digitAt3());
    out.text("text at 4", 4, 4, r.textAt4());
    out.text("text at 8", 8, 3, r.textAt8());
    out.number("number", 11, 5, r.number());
    out.number("entry width", 16, 3, r.entryWidth());
    std::string text;
    std::uint32_t value = 0;
    const std::size_t entryLength = r.entryWidth() + 5;
    for (std::size_t i = 0; i < r.entryCount(); ++i) {
        r.entryText(i, text);
        r.entryNumber(i, value);
        out.add("entry " + std::to_string(i + 1), Type78Record::kHeaderLength + entryLength * i,
                entryLength, quotedText(text) + " " + std::to_string(value));
    }
}

void describeType95(const ConfigRecord& record, FieldWriter& out) {
    const Type95Record r(record);
    out.text("machine type", 2, 4, r.machineType());
    out.text("model", 6, 3, r.model());
    out.text("identifier", 19, 9, r.identifier());
    out.text("second identifier", 28, 9, r.secondIdentifier());
    out.text("text at 37", 37, 9, r.textAt37());
    out.character("code at 48", 48, r.codeAt48());
    out.character("code at 49", 49, r.codeAt49());
    out.text("text at 50", 50, 4, r.textAt50());
    out.text("text at 54", 54, 7, r.textAt54());
    out.character("column 61", 61, r.column61(), true);
    out.text("text at 62", 62, 4, r.textAt62());
    out.text("text at 66", 66, 9, r.textAt66());
    out.text("text at 75", 75, 7, r.textAt75());
    out.number("date at 82", 82, 8, r.dateAt82());
    out.number("date at 90", 90, 8, r.dateAt90());
    out.character("code at 98", 98, r.codeAt98());
    out.text("text at 99", 99, 2, r.textAt99());
    out.number("number at 102", 102, 3, r.numberAt102());
    out.character("code at 105", 105, r.codeAt105());
    out.text("text at 123", 123, 3, r.textAt123());
    out.text("text at 126", 126, 3, r.textAt126());
    out.text("text at 129", 129, 4, r.textAt129());
    out.text("text at 133", 133, 3, r.textAt133());
    out.text("tail", 142, 0, r.tail());
}

void describeType96(const ConfigRecord& record, FieldWriter& out) {
    const Type96Record r(record);
    out.text("text at 2", 2, 7, r.textAt2());
    out.text("text at 12", 12, 8, r.textAt12());
    out.character("code at 28", 28, r.codeAt28());
    out.text("tail", 50, 0, r.tail());
}

void describeType97(const ConfigRecord& record, FieldWriter& out) {
    const Type97Record r(record);
    out.number("number", 2, 3, r.number());
    out.character("code at 5", 5, r.codeAt5());
    out.number("width", 20, 3, r.width());
    out.text("text", Type97Record::kTextColumn, r.width(), r.rightText());
    out.text("tail", Type97Record::kTextColumn + r.width(), 0, r.tail());
}

template <typename Kind>
void describeNumberKind(const ConfigRecord& record, FieldWriter& out, std::size_t width) {
    out.number("number", 2, width, Kind(record).number());
}

struct KindEntry {
    int firstCode;
    int lastCode;
    const char* name;
    std::size_t nominalLength;
    // Records of the type with another length read as a blank record.
    bool exactLength;
    void (*describe)(const ConfigRecord&, FieldWriter&);
};

const KindEntry kKinds[] = {
    {0, 0, "header", HeaderRecord::kLength, false, describeHeader},
    {1, 1, "section", SectionRecord::kLength, false, describeSection},
    {3, 3, "classification", ClassificationRecord::kLength, false, describeClassification},
    {5, 5, "description", DescriptionRecord::kLength, false, describeDescription},
    {6, 6, "text", 0, false, describeText},
    {7, 7, "system", SystemRecord::kLength, false, describeSystem},
    {8, 8, "product", 0, false, describeProduct},
    {10, 10, "type 10", 85, false, describeType10},
    {19, 19, "type 19 feature list", 0, false, describeType19},
    {25, 26, "product", 0, false, describeProduct},
    {38, 38, "type 38 feature list", 0, false, describeType38},
    {47, 49, "type 47 feature list", 0, false, describeType47},
    {50, 50, "type 50 feature list", 0, false, describeType50},
    {54, 54, "type 54", Type54Record::kLength, true, describeType54},
    {55, 55, "type 55", Type55Record::kLength, true, describeType55},
    {56, 56, "type 56", 0, false, describeType56},
    {59, 59, "type 59", Type59Record::kLength, false, nullptr},
    {78, 78, "type 78", 0, false, describeType78},
    {95, 95, "type 95", Type95Record::kLength, false, describeType95},
    {96, 96, "type 96", Type96Record::kLength, false, describeType96},
    {97, 97, "type 97", Type97Record::kMinimumLength, false, describeType97},
    {98, 98, "type 98", Type98Record::kLength, true,
     [](const ConfigRecord& r, FieldWriter& out) { describeNumberKind<Type98Record>(r, out, 5); }},
    {99, 99, "type 99", Type99Record::kLength, true,
     [](const ConfigRecord& r, FieldWriter& out) { describeNumberKind<Type99Record>(r, out, 10); }},
};

}  // namespace

RecordDescription describeRecord(const ConfigRecord& record) {
    RecordDescription description;
    const int type = record.typeCode();
    if (type < 0) {
        description.kind = "no type code";
        return description;
    }
    const KindEntry* kind = nullptr;
    for (const KindEntry& entry : kKinds) {
        if (type >= entry.firstCode && type <= entry.lastCode) kind = &entry;
    }
    if (kind == nullptr) {
        description.kind = "unknown kind";
        return description;
    }
    description.kind = kind->name;
    description.nominalLength = kind->nominalLength;
    if (kind->exactLength && record.length() != kind->nominalLength) {
        description.lengthRefused = true;
        return description;
    }
    FieldWriter out(record, description);
    if (kind->describe != nullptr) kind->describe(record, out);
    return description;
}

}  // namespace rovezizi
