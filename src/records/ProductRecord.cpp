#include "records/ProductRecord.h"

#include "records/FieldCodecs.h"
#include "records/RecordLayouts.h"
#include "records/TypedKindFields.h"

namespace rovezizi {

namespace {

constexpr const FieldLayout& kMachineTypeField = fieldIn(kProductFields, "machine type");
constexpr const FieldLayout& kModelField = fieldIn(kProductFields, "model");
constexpr const FieldLayout& kNumberField = fieldIn(kProductFields, "number");
constexpr const FieldLayout& kFeatureCodeField = fieldIn(kProductEntryFields, "feature code");
constexpr const FieldLayout& kQuantityField = fieldIn(kProductEntryFields, "quantity");

}  // namespace

ProductRecord::ProductRecord(const ConfigRecord& record) : KindRecord(kProductLayout, record) {}

ProductRecord::ProductRecord(const std::string& line) : KindRecord(kProductLayout) {
    kindFromLine(*this, line, kProductLayout);
}

ProductRecord::ProductRecord(int typeCode) : KindRecord(kProductLayout) {
    // The blank record is as long as the header, so it starts without entries; the type code is
    // set afterwards because the kind covers several codes.
    makeBlankOfKind(*this, kProductLayout, kProductLayout.entries.headerLength);
    setTypeCode(typeCode);
}

ProductRecord::ProductRecord(int typeCode, const std::string& machineType, const std::string& model,
                             std::uint32_t number)
    : ProductRecord(typeCode) {
    setTextOf(kMachineTypeField, machineType);
    setTextOf(kModelField, model);
    setNumberOf(kNumberField, number);
}

std::string ProductRecord::machineType() const {
    return textOf(kMachineTypeField);
}
std::string ProductRecord::model() const {
    return textOf(kModelField);
}

// The kept machine's features are read entry by entry for every product it
// prices: the fields are read by their codecs directly.
bool ProductRecord::entryCodeAndQuantity(std::size_t index, std::string& code,
                                         std::uint32_t& quantity) const {
    static const EntryLayout entries{kProductLayout.entries.headerLength,
                                     kProductLayout.entries.entryLength};
    std::size_t column = 0;
    if (!entryColumn(*this, entries, index, column)) return false;
    code = textField(*this, column + kFeatureCodeField.column, kFeatureCodeField.width);
    quantity = numberField(*this, column + kQuantityField.column, kQuantityField.width);
    return true;
}

void ProductRecord::addFeature(const std::string& code, std::uint32_t quantity) {
    std::size_t index = 0;
    if (!addEntry(index)) return;
    setEntryTextOf(index, kFeatureCodeField, code);
    setEntryNumberOf(index, kQuantityField, quantity);
}

}  // namespace rovezizi
