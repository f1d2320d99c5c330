// Fuzz target: a record read from any bytes, converted to every kind, with
// every accessor read and every setter written on the result.
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzInput.h"
#include "records/ClassificationRecord.h"
#include "records/ConfigRecord.h"
#include "records/DescriptionRecord.h"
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

template <class Kind>
void exerciseEntries(Kind& record, const Values& v) {
    std::string code;
    std::uint32_t quantity = 0;
    const std::size_t count = record.entryCount();
    for (std::size_t i = 0; i <= count; ++i) {
        record.entryCode(i, code);
        record.entryCodeAndQuantity(i, code, quantity);
        (void)record.entryQuantity(i);
    }
    record.setEntry(v.index, v.text, v.number);
    record.setEntryCode(v.index, v.text);
    record.setEntryQuantity(v.index, v.number);
    record.addFeature(v.text, v.number);
}

void header(const ConfigRecord& source, const Values& v) {
    HeaderRecord r(source);
    (void)r.number();
    (void)r.firstDate();
    (void)r.secondDate();
    (void)r.pbCode();
    (void)r.textAt20();
    (void)r.textAt32();
    (void)r.textAt34();
    (void)r.headerText();
    (void)r.textAt123();
    (void)r.textAt132();
    (void)r.countryCode();
    (void)r.languageCode();
    (void)r.digitAt38();
    (void)r.digitAt40();
    (void)r.digitAt92();
    (void)r.codeAt39();
    (void)r.codeAt165();
    (void)r.codeAt166();
    r.setNumber(v.number);
    r.setFirstDate(v.number);
    r.setSecondDate(v.number);
    r.setPbCode(v.text);
    r.setTextAt20(v.text);
    r.setTextAt32(v.text);
    r.setTextAt34(v.text);
    r.setHeaderText(v.text);
    r.setTextAt123(v.text);
    r.setTextAt132(v.text);
    r.setCountryCode(v.text);
    r.setLanguageCode(v.text);
    r.setDigitAt38(static_cast<int>(v.number % 12));
    r.setDigitAt40(static_cast<int>(v.number % 12));
    r.setDigitAt92(static_cast<int>(v.number % 12));
    r.setCodeAt39(v.character);
    r.setCodeAt165(v.character);
    r.setCodeAt166(v.character);
    useRecord(r);
    useRecord(HeaderRecord(std::string(source.text(), source.length())));
}

void smallKinds(const ConfigRecord& source, const Values& v) {
    SectionRecord section(source);
    (void)section.sectionKind();
    (void)section.sectionText();
    section.setSectionKind(static_cast<int>(v.number % 12));
    section.setSectionText(v.text);
    useRecord(section);

    ClassificationRecord classification(source);
    (void)classification.securityClass();
    (void)classification.className();
    classification.setConfidential(v.number % 2 == 0);
    useRecord(classification);

    DescriptionRecord description(source);
    (void)description.digitAt11();
    (void)description.digitAt12();
    (void)description.numberAt13();
    (void)description.description();
    description.setDigitAt11(static_cast<int>(v.number % 12));
    description.setDigitAt12(static_cast<int>(v.number % 12));
    description.setNumberAt13(v.number);
    description.setDescription(v.text, v.number % 2 == 0, v.number % 3 == 0);
    useRecord(description);

    SystemRecord system(source);
    (void)system.number();
    (void)system.description();
    (void)system.machineType();
    (void)system.model();
    (void)system.textAt60();
    (void)system.typeAndModel();
    system.setNumber(v.number);
    system.setDescription(v.text);
    system.setMachineType(v.text);
    system.setModel(v.text);
    system.setTextAt60(v.text);
    useRecord(system);

    TextRecord text(source);
    (void)text.recordLength();
    (void)text.tag();
    (void)text.content();
    text.setRecordLength(v.number);
    text.setTag(v.text);
    text.setContent(v.text);
    useRecord(text);

    Type59Record type59(source);
    useRecord(type59);

    Type98Record type98(source);
    (void)type98.number();
    type98.setNumber(v.number);
    useRecord(type98);
    Type99Record type99(std::string(source.text(), source.length()));
    (void)type99.number();
    type99.setNumber(v.number);
    useRecord(type99);
}

void entryKinds(const ConfigRecord& source, const Values& v) {
    const std::string line(source.text(), source.length());
    for (ProductRecord product : {ProductRecord(source), ProductRecord(line)}) {
        (void)product.machineType();
        (void)product.model();
        (void)product.number();
        exerciseEntries(product, v);
        product.setMachineType(v.text);
        product.setModel(v.text);
        product.setNumber(v.number);
        useRecord(product);
    }
    for (Type19Record r : {Type19Record(source), Type19Record(line)}) {
        (void)r.machineType();
        (void)r.model();
        (void)r.otherMachineType();
        (void)r.otherModel();
        (void)r.characterAt16();
        for (std::size_t i = 0; i <= r.entryCount(); ++i) (void)r.entryCharacter(i);
        r.setEntryCharacter(v.index, v.character);
        exerciseEntries(r, v);
        r.setMachineType(v.text);
        r.setModel(v.text);
        r.setOtherMachineType(v.text);
        r.setOtherModel(v.text);
        r.setCharacterAt16(v.character);
        useRecord(r);
    }
    for (Type38Record r : {Type38Record(source), Type38Record(line)}) {
        (void)r.machineType();
        (void)r.model();
        (void)r.digitAt9();
        (void)r.number();
        (void)r.characterAt15();
        std::string code;
        std::uint32_t quantity = 0;
        int digit = 0;
        for (std::size_t i = 0; i <= r.entryCount(); ++i) {
            (void)r.entryDigit(i);
            r.entryCodeQuantityAndDigit(i, code, quantity, digit);
        }
        r.setEntryDigit(v.index, static_cast<int>(v.number % 12));
        exerciseEntries(r, v);
        r.setMachineType(v.text);
        r.setModel(v.text);
        r.setDigitAt9(static_cast<int>(v.number % 12));
        r.setNumber(v.number);
        r.setCharacterAt15(v.character);
        r.setAllDigits(static_cast<int>(v.number % 12));
        useRecord(r);
    }
    for (Type47Record r : {Type47Record(source), Type47Record(line)}) {
        (void)r.machineType();
        (void)r.model();
        (void)r.number();
        exerciseEntries(r, v);
        r.setMachineType(v.text);
        r.setModel(v.text);
        r.setNumber(v.number);
        useRecord(r);
    }
    for (Type50Record r : {Type50Record(source), Type50Record(line)}) {
        (void)r.machineType();
        (void)r.model();
        (void)r.characterAt9();
        for (std::size_t i = 0; i <= r.entryCount(); ++i) (void)r.entryCharacter(i);
        r.setEntryCharacter(v.index, v.character);
        exerciseEntries(r, v);
        r.setMachineType(v.text);
        r.setModel(v.text);
        r.setCharacterAt9(v.character);
        useRecord(r);
    }
}

void groupKinds(const ConfigRecord& source, const Values& v) {
    Type54Record t54(source);
    (void)t54.textAt2();
    (void)t54.textAt9();
    (void)t54.textAt13();
    (void)t54.textAt20();
    (void)t54.textAt27();
    (void)t54.codeAt8();
    t54.setTextAt2(v.text);
    t54.setTextAt9(v.text);
    t54.setTextAt13(v.text);
    t54.setTextAt20(v.text);
    t54.setTextAt27(v.text);
    t54.setCodeAt8(v.character);
    useRecord(t54);

    Type55Record t55(source);
    (void)t55.textAt2();
    (void)t55.textAt13();
    (void)t55.codeAt8();
    for (std::size_t g = 0; g < 4; ++g) {
        (void)t55.groupTextAt0(g);
        (void)t55.groupTextAt4(g);
        (void)t55.groupTextAt8(g);
    }
    (void)t55.groupTextAt0(v.index);
    t55.setTextAt2(v.text);
    t55.setTextAt13(v.text);
    t55.setCodeAt8(v.character);
    t55.setGroupTextAt0(v.index % 64, v.text);
    t55.setGroupTextAt4(v.index % 64, v.text);
    t55.setGroupTextAt8(v.index % 64, v.text);
    useRecord(t55);

    Type56Record t56(source);
    (void)t56.textAt2();
    (void)t56.textAt10();
    (void)t56.codeAt8();
    (void)t56.codeAt9();
    std::string text;
    for (std::size_t i = 0; i <= t56.entryCount(); ++i) {
        t56.entryTextAt0(i, text);
        t56.entryTextAt6(i, text);
        t56.entryTextAt22(i, text);
        t56.entryTextAt27(i, text);
    }
    t56.setTextAt2(v.text);
    t56.setTextAt10(v.text);
    t56.setCodeAt8(v.character);
    t56.setCodeAt9(v.character);
    t56.setEntryTextAt0(v.index, v.text);
    t56.setEntryTextAt6(v.index, v.text);
    t56.setEntryTextAt22(v.index, v.text);
    t56.setEntryTextAt27(v.index, v.text);
    t56.addEntry(v.text, v.text, v.text, v.text);
    useRecord(t56);

    for (Type78Record r :
         {Type78Record(source), Type78Record(std::string(source.text(), source.length()))}) {
        (void)r.isDigitAt2One();
        (void)r.isDigitAt2Two();
        (void)r.digitAt3();
        (void)r.textAt4();
        (void)r.textAt8();
        (void)r.number();
        (void)r.entryWidth();
        std::uint32_t value = 0;
        for (std::size_t i = 0; i <= r.entryCount(); ++i) {
            r.entryText(i, text);
            r.entryNumber(i, value);
        }
        r.setEntry(v.index, v.text, v.number);
        r.setEntryText(v.index, v.text);
        r.setEntryNumber(v.index, v.number);
        r.setDigitAt2(static_cast<int>(v.number % 12));
        r.setDigitAt3(static_cast<int>(v.number % 12));
        r.setTextAt4(v.text);
        r.setTextAt8(v.text);
        r.setNumber(v.number);
        r.setEntryWidth(v.number % 1000);
        r.addEntry(v.text, v.number);
        useRecord(r);
    }
}

void tailKinds(const ConfigRecord& source, const Values& v) {
    Type95Record t95(source);
    (void)t95.isColumn61One();
    (void)t95.isColumn61NotZero();
    (void)t95.column61();
    (void)t95.machineType();
    (void)t95.model();
    (void)t95.identifier();
    (void)t95.secondIdentifier();
    (void)t95.textAt37();
    (void)t95.textAt50();
    (void)t95.textAt54();
    (void)t95.textAt62();
    (void)t95.textAt66();
    (void)t95.textAt75();
    (void)t95.textAt99();
    (void)t95.textAt123();
    (void)t95.textAt126();
    (void)t95.textAt129();
    (void)t95.textAt133();
    (void)t95.codeAt48();
    (void)t95.codeAt49();
    (void)t95.codeAt98();
    (void)t95.codeAt105();
    (void)t95.dateAt82();
    (void)t95.dateAt90();
    (void)t95.numberAt102();
    (void)t95.tail();
    t95.setColumn61(v.character);
    t95.setMachineType(v.text);
    t95.setModel(v.text);
    t95.setIdentifier(v.text, v.number % 2 == 0);
    t95.setSecondIdentifier(v.text, v.number % 3 == 0);
    t95.setTextAt37(v.text);
    t95.setTextAt50(v.text);
    t95.setTextAt54(v.text);
    t95.setTextAt62(v.text);
    t95.setTextAt66(v.text);
    t95.setTextAt75(v.text);
    t95.setTextAt99(v.text);
    t95.setTextAt123(v.text);
    t95.setTextAt126(v.text);
    t95.setTextAt129(v.text);
    t95.setTextAt133(v.text);
    t95.setCodeAt48(v.character);
    t95.setCodeAt49(v.character);
    t95.setCodeAt98(v.character);
    t95.setCodeAt105(v.character);
    t95.setDateAt82(v.number);
    t95.setDateAt90(v.number);
    t95.setNumberAt102(v.number);
    t95.setTail(v.text);
    useRecord(t95);

    Type96Record t96(source);
    (void)t96.textAt2();
    (void)t96.textAt12();
    (void)t96.codeAt28();
    (void)t96.tail();
    t96.setTextAt2(v.text);
    t96.setTextAt12(v.text);
    t96.setCodeAt28(v.character);
    t96.setTail(v.text);
    useRecord(t96);

    Type97Record t97(source);
    (void)t97.number();
    (void)t97.codeAt5();
    (void)t97.width();
    (void)t97.rightText();
    (void)t97.tail();
    t97.setNumber(v.number);
    t97.setCodeAt5(v.character);
    t97.setWidth(v.number % 1000);
    t97.setRightText(v.text);
    t97.setTail(v.text);
    useRecord(t97);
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
    fuzz::header(record, values);
    fuzz::smallKinds(record, values);
    fuzz::entryKinds(record, values);
    fuzz::groupKinds(record, values);
    fuzz::tailKinds(record, values);
    return 0;
}
