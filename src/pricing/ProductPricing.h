#ifndef ROVEZIZI_PRICING_PRODUCTPRICING_H
#define ROVEZIZI_PRICING_PRODUCTPRICING_H

#include <string>

#include "platform/Status.h"
#include "pricing/KeptMachine.h"

namespace rovezizi {

class JobState;
class PriceService;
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

// A product text record in its priced form, and whether either price call
// answered with prices (the product counts as priced).
struct PricedProduct {
    std::string text;
    bool priced = false;
};

// Prices the product text record `record` for the kept machine: asks the
// pricing library, through `prices` on behalf of `job`, for the product's and
// the machine's feature prices and gives the product's priced text record,
// which the add job writes in place of the record. A failure (the job's
// error text) when the product price call left an error: then there is
// nothing to write. A failed feature call still gives the record, and its
// error stays pending in `job`.
Result<PricedProduct> priceProduct(JobState& job, PriceService& prices, const TextRecord& record,
                                   const PricingContext& context);

}  // namespace rovezizi

#endif
