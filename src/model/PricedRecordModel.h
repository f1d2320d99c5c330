#ifndef ROVEZIZI_MODEL_PRICEDRECORDMODEL_H
#define ROVEZIZI_MODEL_PRICEDRECORDMODEL_H

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>

#include "model/HwmaConfig.h"
#include "records/ConfigRecord.h"

namespace rovezizi {

// Called with each system of a priced file once all its records are read, in
// file order. A handler that then folds the system's products
// (HwmaSystem::foldProducts) keeps the model to about one system's products.
using SystemReadHandler = std::function<void(HwmaSystem&)>;

// Builds the priced configuration model record by record, in file order:
// the one rule by which both a priced file read back and the records of a
// priced copy taken as they are written become the model. The first record
// is the header (the caller checks it).
class PricedRecordModel {
public:
    // Adds to `config`, which must outlive this object; `onSystemRead`, when
    // given, is called with each system once its records are all added.
    PricedRecordModel(HwmaConfig& config, ProductDetail detail,
                      const SystemReadHandler* onSystemRead = nullptr)
        : config_(config), detail_(detail), onSystemRead_(onSystemRead) {}

    // Adds the next record of the file.
    void add(const ConfigRecord& record);

    // The records of the system being read are all added: hands it to
    // `onSystemRead`. Called at each system record, and by the reader after
    // the last record of the file.
    void finish();

private:
    HwmaConfig& config_;
    ProductDetail detail_;
    const SystemReadHandler* onSystemRead_;
    // The number of the system the records belong to; 0 before the first.
    std::int32_t system_ = 0;
    // A group text met again belongs to a copy already counted.
    std::unordered_set<std::string> groupTextsSeen_;
};

}  // namespace rovezizi

#endif
