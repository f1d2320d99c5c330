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
    writeText(*this, kProductLayout, productFields::machineType, machineType);
    writeText(*this, kProductLayout, productFields::model, model);
    writeNumber(*this, kProductLayout, productFields::number, number);
}

std::string ProductRecord::machineType() const {
    return readText(*this, kProductLayout, productFields::machineType);
}
std::string ProductRecord::model() const {
    return readText(*this, kProductLayout, productFields::model);
}

bool ProductRecord::entryCodeAndQuantity(std::size_t index, std::string& code,
                                         std::uint32_t& quantity) const {
    std::size_t column = 0;
    if (!entryStart(*this, kProductLayout, index, column)) return false;
    code = readText(*this, kProductLayout, productFields::featureCode, column);
    quantity = readNumber(*this, kProductLayout, productFields::quantity, column);
    return true;
}

void ProductRecord::addFeature(const std::string& code, std::uint32_t quantity) {
    std::size_t index = 0;
    std::size_t column = 0;
    if (!appendBlankEntry(*this, kProductLayout, index) ||
        !entryStart(*this, kProductLayout, index, column)) {
        return;
    }
    writeText(*this, kProductLayout, productFields::featureCode, code, column);
    writeNumber(*this, kProductLayout, productFields::quantity, quantity, column);
}

}  // namespace rovezizi
