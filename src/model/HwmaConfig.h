#ifndef ROVEZIZI_MODEL_HWMACONFIG_H
#define ROVEZIZI_MODEL_HWMACONFIG_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/FeatureSums.h"
#include "model/HwmaItem.h"
#include "model/HwmaSystem.h"
#include "records/ConfigRecord.h"

namespace rovezizi {

// What the model keeps of each product read from a product text.
enum class ProductDetail {
    // The product with all its fields and features.
    whole,
    // Only what the product adds to its system's totals, not-found count and
    // maintenance feature (HwmaSystem::addProductSums): all the quote update
    // needs; the class dump and the pricing exception lines read the
    // products again from the file (PricedProductWalk).
    systemSums,
};

// The product text of `record`, a record inside a system, in `text`: the
// content of an "EMA" text record that has the key "product". False for any
// other record.
bool productTextOf(const ConfigRecord& record, std::string_view& text);

// The priced configuration: its currency conventions and country, copies of
// the records that come before the first system, and the systems it owns, in
// file order. Totals are never stored; each request sums them from the
// current content.
class HwmaConfig : public HwmaItem {
public:
    // An empty configuration: number 0, quantity 1, no name.
    HwmaConfig();
    HwmaConfig(const HwmaConfig&) = delete;
    HwmaConfig& operator=(const HwmaConfig&) = delete;
    // Systems keep their places: the index by number stays valid.
    HwmaConfig(HwmaConfig&&) = default;
    HwmaConfig& operator=(HwmaConfig&&) = default;

    std::string currency;  // currency symbol text
    std::string decimal;   // decimal separator text
    std::string country;   // two-letter country code
    std::string thousand;  // thousands separator text

    // Empties currency, decimal, thousand, the headers and the systems; the
    // country, name, description, number and quantity stay as they are.
    void clear();

    // Appends a copy of `record` to the headers.
    void addHeader(const ConfigRecord& record);

    // The records before the first system, in file order.
    const std::vector<ConfigRecord>& headers() const { return headers_; }

    // The systems in order of creation.
    const std::vector<std::unique_ptr<HwmaSystem>>& systems() const { return systems_; }

    // The first system numbered `number`; when there is none, a new system of
    // that number (quantity 1, nothing else), appended at the end. Takes
    // constant time on average, however many systems there are.
    HwmaSystem& systemFor(std::int32_t number);

    // The first system numbered `number`, or nullptr. Constant time on
    // average.
    HwmaSystem* findSystem(std::int32_t number);
    const HwmaSystem* findSystem(std::int32_t number) const;

    // With `systemNumber` 0 the sum of all systems' totals; otherwise the
    // total of that system, 0.0 when there is none.
    double hwmaTotal(std::int32_t systemNumber) const;
    double wsuTotal(std::int32_t systemNumber) const;

    // Takes one record of a priced configuration report file into the model.
    // `systemNumber` is 0 for the records before the first system record and
    // otherwise the number of the system the record belongs to.
    // - Before the first system every record is kept as a header copy; an
    //   "EMA" text record also sets currency, thousand (read under the key
    //   "thousend" when "thousand" is absent) and decimal from the keys it
    //   holds, and the header record (type 00) sets the country.
    // - Inside a system (systemFor(systemNumber), created when new) the
    //   system record sets the system's name (type and model) and
    //   description, and an "EMA" text record that has the key "product"
    //   adds a product read from its text (with `detail` systemSums only to
    //   the system's sums); any other record is not kept.
    // Gives true when the record was kept.
    bool addRecord(const ConfigRecord& record, std::int32_t systemNumber,
                   ProductDetail detail = ProductDetail::whole);

    // Appends the configuration's own line of the class dump.
    void appendDumpLine(std::string& dump) const;

private:
    // Sets the currency fields from the keys that `text` holds.
    void takeCurrency(std::string_view text);

    double total(std::int32_t systemNumber, double (HwmaSystem::*systemTotal)() const) const;

    // The features of the product read for its sums alone, reused product
    // after product.
    FeatureSums featureSums_;
    std::vector<ConfigRecord> headers_;
    std::vector<std::unique_ptr<HwmaSystem>> systems_;
    std::unordered_map<std::int32_t, HwmaSystem*> systemByNumber_;
};

}  // namespace rovezizi

#endif
