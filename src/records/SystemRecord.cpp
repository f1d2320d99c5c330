#include "records/SystemRecord.h"

#include "records/RecordLayouts.h"

namespace rovezizi {

SystemRecord::SystemRecord(const ConfigRecord& record) : KindRecord(kSystemLayout, record) {}

SystemRecord::SystemRecord(const std::string& description, const std::string& machineType,
                           const std::string& model, const std::string& textAt60)
    : KindRecord(kSystemLayout) {
    makeBlankOfKind(*this, kSystemLayout, kLength);
    writeText(*this, kSystemLayout, fieldOf(kSystemLayout, "description"), description);
    writeText(*this, kSystemLayout, fieldOf(kSystemLayout, "machine type"), machineType);
    writeText(*this, kSystemLayout, fieldOf(kSystemLayout, "model"), model);
    writeText(*this, kSystemLayout, fieldOf(kSystemLayout, "text at 60"), textAt60);
}

std::string SystemRecord::description() const {
    static const FieldLayout& descriptionField = fieldOf(kSystemLayout, "description");
    return readText(*this, kSystemLayout, descriptionField);
}
std::string SystemRecord::typeAndModel() const {
    static const FieldLayout& typeAndModelField = fieldOf(kSystemLayout, "type and model");
    return readText(*this, kSystemLayout, typeAndModelField);
}

}  // namespace rovezizi
