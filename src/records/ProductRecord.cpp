#include "records/ProductRecord.h"

#include "records/FieldCodecs.h"

namespace rovezizi {

namespace {

bool isProductCode(int code) {
    return code == 8 || code == 25 || code == 26;
}

}  // namespace

ProductRecord::ProductRecord(const ConfigRecord& record) {
    convertEntries(record, isProductCode(record.typeCode()), kTypeCode);
}

ProductRecord::ProductRecord(const std::string& line) {
    assignEntryLine(line);
}

ProductRecord::ProductRecord(int typeCode) {
    makeBlankOfType(kHeaderLength, typeCode);
}

ProductRecord::ProductRecord(int typeCode, const std::string& machineType, const std::string& model,
                             std::uint32_t number)
    : ProductRecord(typeCode) {
    setMachineType(machineType);
    setModel(model);
    setNumber(number);
}

std::string ProductRecord::machineType() const {
    return textField(*this, 2, 4);
}
void ProductRecord::setMachineType(const std::string& type) {
    setLeftField(*this, 2, 4, type);
}
std::string ProductRecord::model() const {
    return textField(*this, 7, 3);
}
void ProductRecord::setModel(const std::string& model) {
    setLeftField(*this, 7, 3, model);
}

std::uint32_t ProductRecord::number() const {
    return numberField(*this, 10, 5);
}
void ProductRecord::setNumber(std::uint32_t value) {
    setNumberField(*this, 10, 5, value);
}

}  // namespace rovezizi
