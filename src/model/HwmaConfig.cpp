/*
 * Builds the priced configuration from records and sums it on request. addRecord sends a record
 * with system number 0 to the headers and any other to the system that systemFor finds or creates,
 * where a product is kept whole or only as sums by way of featureSums_. systems_ owns the systems
 * and systemByNumber_ points to them, so the two must change together. Both totals go through
 * total(), which is told by a pointer to member which system total to add.
 */
#include "model/HwmaConfig.h"

#include <utility>

#include "model/DumpText.h"
#include "model/KeyValueText.h"
#include "records/HeaderRecord.h"
#include "records/SystemRecord.h"
#include "records/TextRecord.h"

namespace rovezizi {

HwmaConfig::HwmaConfig() : HwmaItem(0, 1, std::string(), std::string()) {}

void HwmaConfig::clear() {
    currency.clear();
    decimal.clear();
    thousand.clear();
    headers_.clear();
    // The index holds plain pointers to the systems, so it must not outlive them: a leftover entry
    // would make findSystem give a destroyed system.
    systemByNumber_.clear();
    systems_.clear();
}

void HwmaConfig::addHeader(const ConfigRecord& record) {
    headers_.push_back(record);
}

HwmaSystem& HwmaConfig::systemFor(std::int32_t number) {
    // Every record of a system asks for it in turn: the last one, whose
    // number is unique like all of them, is the usual answer.
    if (!systems_.empty() && systems_.back()->id() == number) return *systems_.back();
    // A number may come back after another system was opened: for 1, 2, 1 the third call finds the
    // first system here.
    if (HwmaSystem* found = findSystem(number)) return *found;
    // Systems are read one after the other: the last one is complete.
    if (!systems_.empty()) systems_.back()->releaseSpareRoom();
    // Each system is allocated on its own, so the references given out and the pointers in the
    // index survive the growth of systems_.
    systems_.push_back(std::make_unique<HwmaSystem>(number));
    HwmaSystem& system = *systems_.back();
    systemByNumber_.emplace(number, &system);
    return system;
}

HwmaSystem* HwmaConfig::findSystem(std::int32_t number) {
    // as_const selects the const overload; without it this method would call itself without end.
    return const_cast<HwmaSystem*>(std::as_const(*this).findSystem(number));
}

const HwmaSystem* HwmaConfig::findSystem(std::int32_t number) const {
    const auto found = systemByNumber_.find(number);
    return found == systemByNumber_.end() ? nullptr : found->second;
}

double HwmaConfig::total(std::int32_t systemNumber,
                         double (HwmaSystem::*systemTotal)() const) const {
    // 0 is free to mean all systems because addRecord never opens a system of that number.
    if (systemNumber != 0) {
        const HwmaSystem* system = findSystem(systemNumber);
        return system == nullptr ? 0.0 : (system->*systemTotal)();
    }
    double sum = 0.0;
    for (const auto& system : systems_) sum += (*system.*systemTotal)();
    return sum;
}

double HwmaConfig::hwmaTotal(std::int32_t systemNumber) const {
    return total(systemNumber, &HwmaSystem::hwmaTotal);
}

double HwmaConfig::wsuTotal(std::int32_t systemNumber) const {
    return total(systemNumber, &HwmaSystem::wsuTotal);
}

bool HwmaConfig::addRecord(const ConfigRecord& record, std::int32_t systemNumber,
                           ProductDetail detail) {
    const int type = record.typeCode();
    if (systemNumber == 0) {
        if (type == TextRecord::kTypeCode) {
            if (TextRecord::tagViewOf(record) == "EMA") {
                takeCurrency(TextRecord::contentViewOf(record));
            }
        } else if (type == HeaderRecord::kTypeCode) {
            country = HeaderRecord(record).countryCode();
        }
        // Reached for every type, so a record whose values were taken above is also kept.
        addHeader(record);
        return true;
    }
    // Comes before the type is looked at: even a record that is not kept leaves its system in the
    // model.
    HwmaSystem& system = systemFor(systemNumber);
    if (type == SystemRecord::kTypeCode) {
        const SystemRecord opening(record);
        system.setName(opening.typeAndModel());
        system.setDescription(opening.description());
        return true;
    }
    std::string_view text;
    if (!productTextOf(record, text)) return false;
    if (detail == ProductDetail::whole) {
        system.addProduct().parseProductText(text);
    } else {
        HwmaProduct product;
        // When no fields can be read, the empty text still clears the sums of the product before,
        // which would otherwise be added again.
        featureSums_.read(product.parseProductFields(text) ? text : std::string_view());
        system.addProductSums(product, featureSums_);
    }
    return true;
}

void HwmaConfig::takeCurrency(std::string_view text) {
    std::string value;
    // A missing key leaves its field alone, so several records may each give a part.
    if (findValue(text, "currency", value)) currency = value;
    // The add job writes its currency record with the key "thousend".
    if (findValue(text, "thousand", value) || findValue(text, "thousend", value)) {
        thousand = value;
    }
    if (findValue(text, "decimal", value)) decimal = value;
}

void HwmaConfig::appendDumpLine(std::string& dump) const {
    dump += " Config:  '" + name() + "' currency '" + currency + "' thousand '" + thousand +
            "' decimal '" + decimal + "' hwma total '" + totalText(hwmaTotal(0)) + "' wsu total '" +
            totalText(wsuTotal(0)) + "' the systems : \n";
}

bool productTextOf(const ConfigRecord& record, std::string_view& text) {
    if (record.typeCode() != TextRecord::kTypeCode || TextRecord::tagViewOf(record) != "EMA") {
        return false;
    }
    // Set even when the key turns out to be missing; callers go by the result, not by the view.
    text = TextRecord::contentViewOf(record);
    return hasKey(text, "product");
}

}  // namespace rovezizi
