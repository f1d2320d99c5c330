#include "records/ProductRecord.h"

#include "records/RecordLayouts.h"

namespace rovezizi {

namespace {

// The product field called `name`.
const FieldLayout& field(const char* name) {
    return fieldOf(kProductLayout, name);
}

}  // namespace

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
    writeText(*this, kProductLayout, field("machine type"), machineType);
    writeText(*this, kProductLayout, field("model"), model);
    writeNumber(*this, kProductLayout, field("number"), number);
}

std::string ProductRecord::machineType() const {
    static const FieldLayout& machineTypeField = field("machine type");
    return readText(*this, kProductLayout, machineTypeField);
}
std::string ProductRecord::model() const {
    static const FieldLayout& modelField = field("model");
    return readText(*this, kProductLayout, modelField);
}

bool ProductRecord::entryCodeAndQuantity(std::size_t index, std::string& code,
                                         std::uint32_t& quantity) const {
    static const FieldLayout& featureCodeField = field("feature code");
    static const FieldLayout& quantityField = field("quantity");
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
    writeText(*this, kProductLayout, field("feature code"), code, column);
    writeNumber(*this, kProductLayout, field("quantity"), quantity, column);
}

}  // namespace rovezizi
