/*
 * Copies type, model and entries out of a product record, building the feature list in step with
 * the entries.
 */
#include "pricing/KeptMachine.h"

#include "records/ProductRecord.h"

namespace rovezizi {

KeptMachine::KeptMachine(const ConfigRecord& record) {
    const ProductRecord machine(record);
    machineType_ = machine.machineType();
    model_ = machine.model();
    Entry entry;
    for (std::size_t i = 0; i < machine.entryCount(); ++i) {
        // The first entry that cannot be read ends both lists; those before it stay.
        if (!machine.entryCodeAndQuantity(i, entry.code, entry.quantity)) break;
        featureList_ += entry.code;
        featureList_ += '!';
        entries_.push_back(entry);
    }
}

}  // namespace rovezizi
