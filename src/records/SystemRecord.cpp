#include "records/SystemRecord.h"

#include "records/RecordLayouts.h"

namespace rovezizi {

SystemRecord::SystemRecord(const ConfigRecord& record) : KindRecord(kSystemLayout, record) {}

SystemRecord::SystemRecord(const std::string& description, const std::string& machineType,
                           const std::string& model, const std::string& textAt60)
    : KindRecord(kSystemLayout) {
    makeBlankOfKind(*this, kSystemLayout, kLength);
    writeText(*this, kSystemLayout, systemFields::description, description);
    writeText(*this, kSystemLayout, systemFields::machineType, machineType);
    writeText(*this, kSystemLayout, systemFields::model, model);
    writeText(*this, kSystemLayout, systemFields::textAt60, textAt60);
}

std::string SystemRecord::description() const {
    return readText(*this, kSystemLayout, systemFields::description);
}
std::string SystemRecord::typeAndModel() const {
    return readText(*this, kSystemLayout, systemFields::typeAndModel);
}

}  // namespace rovezizi
