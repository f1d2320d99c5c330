#include "records/SystemRecord.h"

#include "records/FieldCodecs.h"

namespace rovezizi {

SystemRecord::SystemRecord(const ConfigRecord& record) {
    if (!convertFrom(record, record.typeCode() == kTypeCode, kLength)) {
        setTypeCode(kTypeCode);
    }
}

SystemRecord::SystemRecord(const std::string& description, const std::string& machineType,
                           const std::string& model, const std::string& textAt60) {
    makeBlankOfType(kLength, kTypeCode);
    setDescription(description);
    setMachineType(machineType);
    setModel(model);
    setTextAt60(textAt60);
}

std::uint32_t SystemRecord::number() const {
    return numberField(*this, 2, 3);
}
void SystemRecord::setNumber(std::uint32_t value) {
    setOptionalNumberField(*this, 2, 3, value);
}

std::string SystemRecord::description() const {
    return textField(*this, 5, 40);
}
void SystemRecord::setDescription(const std::string& text) {
    setLeftField(*this, 5, 40, text);
}
std::string SystemRecord::machineType() const {
    return textField(*this, 53, 4);
}
void SystemRecord::setMachineType(const std::string& type) {
    setLeftField(*this, 53, 4, type);
}
std::string SystemRecord::model() const {
    return textField(*this, 57, 3);
}
void SystemRecord::setModel(const std::string& model) {
    setRightField(*this, 57, 3, model);
}
std::string SystemRecord::textAt60() const {
    return textField(*this, 60, 9);
}
void SystemRecord::setTextAt60(const std::string& text) {
    setLeftField(*this, 60, 9, text);
}

std::string SystemRecord::typeAndModel() const {
    return textField(*this, 53, 7);
}

}  // namespace rovezizi
