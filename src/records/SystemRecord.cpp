#include "records/SystemRecord.h"

#include "records/RecordLayouts.h"
#include "records/TypedKindFields.h"

namespace rovezizi {

namespace {

constexpr const FieldLayout& kDescriptionField = fieldIn(kSystemFields, "description");
constexpr const FieldLayout& kMachineTypeField = fieldIn(kSystemFields, "machine type");
constexpr const FieldLayout& kModelField = fieldIn(kSystemFields, "model");
constexpr const FieldLayout& kTextAt60Field = fieldIn(kSystemFields, "text at 60");
constexpr const FieldLayout& kTypeAndModelField = fieldIn(kSystemFields, "type and model");

}  // namespace

SystemRecord::SystemRecord(const ConfigRecord& record) : KindRecord(kSystemLayout, record) {}

SystemRecord::SystemRecord(const std::string& description, const std::string& machineType,
                           const std::string& model, const std::string& textAt60)
    : KindRecord(kSystemLayout) {
    makeBlankOfKind(*this, kSystemLayout, kLength);
    setTextOf(kDescriptionField, description);
    setTextOf(kMachineTypeField, machineType);
    setTextOf(kModelField, model);
    setTextOf(kTextAt60Field, textAt60);
}

std::string SystemRecord::description() const {
    return textOf(kDescriptionField);
}
std::string SystemRecord::typeAndModel() const {
    return textOf(kTypeAndModelField);
}

}  // namespace rovezizi
