/*
 * Reads and writes the fixed columns of a feature list header shared by three neighbouring type
 * codes. The constructors first lay down the record text, by conversion, from a line or as a
 * blank, and the field setters then write into it. The accessors keep no copies of the fields and
 * go straight to the record's columns.
 */
#include "records/Type47Record.h"

#include "records/FieldCodecs.h"

namespace rovezizi {

namespace {

bool isType47Code(int code) {
    return code >= 47 && code <= 49;
}

}  // namespace

Type47Record::Type47Record(const ConfigRecord& record) {
    // A record typed 48 is in the range and keeps 48; one typed 50 becomes a blank typed 47.
    convertEntries(record, isType47Code(record.typeCode()), kTypeCode);
}

Type47Record::Type47Record(const std::string& line) {
    assignEntryLine(line);
}

Type47Record::Type47Record(int typeCode, const std::string& machineType, const std::string& model,
                           std::uint32_t number) {
    makeBlankOfType(kHeaderLength, typeCode);
    setMachineType(machineType);
    setModel(model);
    setNumber(number);
}

std::string Type47Record::machineType() const {
    return textField(*this, 2, 4);
}
void Type47Record::setMachineType(const std::string& type) {
    setLeftField(*this, 2, 4, type);
}
std::string Type47Record::model() const {
    return textField(*this, 6, 3);
}
void Type47Record::setModel(const std::string& model) {
    setLeftField(*this, 6, 3, model);
}
std::uint32_t Type47Record::number() const {
    return numberField(*this, 9, 5);
}
void Type47Record::setNumber(std::uint32_t value) {
    setNumberField(*this, 9, 5, value);
}

}  // namespace rovezizi
