#ifndef ROVEZIZI_PRICING_PRODUCTPRICING_H
#define ROVEZIZI_PRICING_PRODUCTPRICING_H

#include <ostream>
#include <string>

#include "pricing/KeptMachine.h"

namespace rovezizi {

class Pemx_HWMA;
class TextRecord;

// What the add job knows when it prices a product: the header's country and
// PB codes and the machine whose products are being priced.
struct PricingContext {
    std::string country;
    std::string pb;
    std::string language;
    // The last type 08 product record met while pricing was off; at first an
    // empty one with no entries.
    KeptMachine keptMachine;
};

// Prices the product text record `record` for the kept machine: asks the
// pricing library for the product's and the machine's feature prices and
// writes the product in its priced text form to `output` in place of the
// record. Writes nothing when the product price call left an error. Gives
// true when either call answered with prices (the product counts as priced).
bool priceProductRecord(Pemx_HWMA& pricing, const TextRecord& record, const PricingContext& context,
                        std::ostream& output, const std::string& outputName);

}  // namespace rovezizi

#endif
