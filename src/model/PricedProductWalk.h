#ifndef ROVEZIZI_MODEL_PRICEDPRODUCTWALK_H
#define ROVEZIZI_MODEL_PRICEDPRODUCTWALK_H

#include "model/HwmaConfig.h"
#include "model/HwmaProduct.h"
#include "model/HwmaSystem.h"

namespace rovezizi {

// What a walk over the systems and products of a configuration meets.
class ProductVisitor {
public:
    virtual ~ProductVisitor() = default;
    // The next system, before its products.
    virtual void system(const HwmaSystem& system) = 0;
    // The next product of the system met last.
    virtual void product(const HwmaProduct& product) = 0;
};

// Visits every system of `config` in order, each followed by its products in
// their order: first those it took for its sums alone, read again whole from
// the priced file `pricedFile` that `config` was read from, one at a time
// and none kept, so that only one product is held whatever the order's
// size; then those it holds. With `pricedFile` null only the held ones. A
// file that cannot be read again (gone, changed meanwhile) leaves out the
// products it does not give; the systems and the held products are all met.
void walkProducts(const HwmaConfig& config, const char* pricedFile, ProductVisitor& visitor);

}  // namespace rovezizi

#endif
