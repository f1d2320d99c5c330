/*
 * Builds product records from another record, a line, a type code or single values, and reads and
 * appends their feature entries. The constructors only pick the product table and leave copying
 * and blank filling to shared helpers. Columns and widths come from that table too.
 */
#include "records/ProductRecord.h"

#include "records/FieldCodecs.h"
#include "records/RecordLayouts.h"

namespace rovezizi {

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
    setTextOf("machine type", machineType);
    setTextOf("model", model);
    setNumberOf("number", number);
}

std::string ProductRecord::machineType() const {
    return textOf("machine type");
}
std::string ProductRecord::model() const {
    return textOf("model");
}

// The kept machine's features are read entry by entry for every product it
// prices: the fields are looked up once and read by their codecs directly.
bool ProductRecord::entryCodeAndQuantity(std::size_t index, std::string& code,
                                         std::uint32_t& quantity) const {
    static const FieldLayout& codeField = fieldOf(kProductLayout, "feature code");
    static const FieldLayout& quantityField = fieldOf(kProductLayout, "quantity");
    static const EntryLayout entries{kProductLayout.entries.headerLength,
                                     kProductLayout.entries.entryLength};
    std::size_t column = 0;
    // Checked before either output is written, so a missing entry leaves both untouched.
    if (!entryColumn(*this, entries, index, column)) return false;
    // Field columns count from the start of the entry: entry 1 starts at 15 + 12 = 27, so its
    // quantity is at 27 + 7 = 34.
    code = textField(*this, column + codeField.column, codeField.width);
    quantity = numberField(*this, column + quantityField.column, quantityField.width);
    return true;
}

void ProductRecord::addFeature(const std::string& code, std::uint32_t quantity) {
    std::size_t index = 0;
    if (!addEntry(index)) return;
    setEntryTextOf(index, "feature code", code);
    setEntryNumberOf(index, "quantity", quantity);
}

}  // namespace rovezizi
