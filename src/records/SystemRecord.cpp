#include "records/SystemRecord.h"

#include "records/RecordLayouts.h"

namespace rovezizi {

namespace {

// The system field called `name`.
const FieldLayout& field(const char* name) {
    return fieldOf(kSystemLayout, name);
}

}  // namespace

SystemRecord::SystemRecord(const ConfigRecord& record) : KindRecord(kSystemLayout, record) {}

SystemRecord::SystemRecord(const std::string& description, const std::string& machineType,
                           const std::string& model, const std::string& textAt60)
    : KindRecord(kSystemLayout) {
    makeBlankOfKind(*this, kSystemLayout, kLength);
    writeText(*this, kSystemLayout, field("description"), description);
    writeText(*this, kSystemLayout, field("machine type"), machineType);
    writeText(*this, kSystemLayout, field("model"), model);
    writeText(*this, kSystemLayout, field("text at 60"), textAt60);
}

std::string SystemRecord::description() const {
    static const FieldLayout& descriptionField = field("description");
    return readText(*this, kSystemLayout, descriptionField);
}
std::string SystemRecord::typeAndModel() const {
    static const FieldLayout& typeAndModelField = field("type and model");
    return readText(*this, kSystemLayout, typeAndModelField);
}

}  // namespace rovezizi
