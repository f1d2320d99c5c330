#ifndef ROVEZIZI_PRICING_KEPTMACHINE_H
#define ROVEZIZI_PRICING_KEPTMACHINE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "records/ConfigRecord.h"

namespace rovezizi {

// The machine whose products the add job prices: the type 08 product record
// it kept, read once for all the products priced under it. Its type and
// model (trimmed), its entries' feature codes and quantities in entry order,
// and the feature list that the feature price call takes: each entry's code
// followed by "!".
class KeptMachine {
public:
    struct Entry {
        std::string code;
        std::uint32_t quantity = 0;
    };

    // No machine yet: an empty type 08 record, no entries, an empty list.
    KeptMachine() = default;

    // The machine of a product record (ProductRecord's conversion applies).
    explicit KeptMachine(const ConfigRecord& record);

    const std::string& machineType() const { return machineType_; }
    const std::string& model() const { return model_; }
    const std::string& featureList() const { return featureList_; }

    // The entries; entry j of the record is entries()[j].
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::string machineType_;
    std::string model_;
    std::string featureList_;
    std::vector<Entry> entries_;
};

}  // namespace rovezizi

#endif
