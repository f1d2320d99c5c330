/*
 * Builds and reads type 07 records through field names: each access looks its field up in the
 * system layout table, so no column number appears here.
 */
#include "records/SystemRecord.h"

#include "records/RecordLayouts.h"

namespace rovezizi {

SystemRecord::SystemRecord(const ConfigRecord& record) : KindRecord(kSystemLayout, record) {}

SystemRecord::SystemRecord(const std::string& description, const std::string& machineType,
                           const std::string& model, const std::string& textAt60)
    : KindRecord(kSystemLayout) {
    // The record gets its full 85 characters first, and the named fields are then filled in.
    makeBlankOfKind(*this, kSystemLayout, kLength);
    setTextOf("description", description);
    setTextOf("machine type", machineType);
    setTextOf("model", model);
    setTextOf("text at 60", textAt60);
}

std::string SystemRecord::description() const {
    return textOf("description");
}
std::string SystemRecord::typeAndModel() const {
    return textOf("type and model");
}

}  // namespace rovezizi
