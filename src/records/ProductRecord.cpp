#include "records/ProductRecord.h"

#include "records/RecordLayouts.h"

namespace rovezizi {

ProductRecord::ProductRecord(const ConfigRecord& record) : KindRecord(kProductLayout, record) {}

ProductRecord::ProductRecord(const std::string& line) : KindRecord(kProductLayout) {
    kindFromLine(*this, line, kProductLayout);
}

ProductRecord::ProductRecord(int typeCode) : KindRecord(kProductLayout) {
    makeBlankOfKind(*this, kProductLayout, kProductLayout.entries.headerLength);
    setTypeCode(typeCode);
}

ProductRecord::ProductRecord(int typeCode, const std::string& machineType, const std::string& model,
                             std::uint32_t number)
    : ProductRecord(typeCode) {
    writeText(*this, kProductLayout, fieldOf(kProductLayout, "machine type"), machineType);
    writeText(*this, kProductLayout, fieldOf(kProductLayout, "model"), model);
    writeNumber(*this, kProductLayout, fieldOf(kProductLayout, "number"), number);
}

std::string ProductRecord::machineType() const {
    static const FieldLayout& machineTypeField = fieldOf(kProductLayout, "machine type");
    return readText(*this, kProductLayout, machineTypeField);
}
std::string ProductRecord::model() const {
    static const FieldLayout& modelField = fieldOf(kProductLayout, "model");
    return readText(*this, kProductLayout, modelField);
}

bool ProductRecord::entryCodeAndQuantity(std::size_t index, std::string& code,
                                         std::uint32_t& quantity) const {
    static const FieldLayout& featureCodeField = fieldOf(kProductLayout, "feature code");
    static const FieldLayout& quantityField = fieldOf(kProductLayout, "quantity");
    std::size_t column = 0;
    if (!entryStart(*this, kProductLayout, index, column)) return false;
    code = readText(*this, kProductLayout, featureCodeField, column);
    quantity = readNumber(*this, kProductLayout, quantityField, column);
    return true;
}

void ProductRecord::addFeature(const std::string& code, std::uint32_t quantity) {
    std::size_t index = 0;
    std::size_t column = 0;
    if (!appendBlankEntry(*this, kProductLayout, index) ||
        !entryStart(*this, kProductLayout, index, column)) {
        return;
    }
    writeText(*this, kProductLayout, fieldOf(kProductLayout, "feature code"), code, column);
    writeNumber(*this, kProductLayout, fieldOf(kProductLayout, "quantity"), quantity, column);
}

}  // namespace rovezizi
