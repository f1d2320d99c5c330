#ifndef ROVEZIZI_MODEL_PRICEDRECORDMODEL_H
#define ROVEZIZI_MODEL_PRICEDRECORDMODEL_H

#include <cstdint>
#include <string>
#include <unordered_set>

#include "model/HwmaConfig.h"
#include "records/ConfigRecord.h"

namespace rovezizi {

// Builds the priced configuration model record by record, in file order:
// the one rule by which both a priced file read back and the records of a
// priced copy taken as they are written become the model. The first record
// is the header (the caller checks it).
class PricedRecordModel {
public:
    // Adds to `config`, which must outlive this object.
    PricedRecordModel(HwmaConfig& config, ProductDetail detail)
        : config_(config), detail_(detail) {}

    // Adds the next record of the file.
    void add(const ConfigRecord& record);

private:
    HwmaConfig& config_;
    ProductDetail detail_;
    // The number of the system the records belong to; 0 before the first.
    std::int32_t system_ = 0;
    // A group text met again belongs to a copy already counted.
    std::unordered_set<std::string> groupTextsSeen_;
};

}  // namespace rovezizi

#endif
