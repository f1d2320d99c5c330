#ifndef ROVEZIZI_PRICING_PRODUCTPRICING_H
#define ROVEZIZI_PRICING_PRODUCTPRICING_H

#include <string>
#include <string_view>

#include "platform/Status.h"
#include "pricing/KeptMachine.h"
#include "pricing/PricedProductText.h"
#include "records/ConfigRecord.h"

namespace rovezizi {

class JobState;
class PriceService;

// What the add job knows when it prices a product: the header's country and
// PB codes and the machine whose products are being priced.
struct PricingContext {
    std::string country;
    std::string pb;
    std::string language;
    // The last type 08 product record met while pricing was off; at first an
    // empty one with no entries.
    KeptMachine keptMachine;
    // The file was priced before (AddJobRules::pricedBefore): the features
    // its product texts list already hold the machine's quantities.
    bool pricedBefore = false;
};

// A product text record in its priced form, and whether either price call
// answered with prices (the product counts as priced).
struct PricedProduct {
    std::string_view text;
    bool priced = false;
};

// Prices the product text records of one add job, one after the other, with
// the room of one product kept for the next.
class ProductPricer {
public:
    // Prices the product text record `record` (a type 06 record) for the
    // kept machine: asks the pricing library, through `prices` on behalf of
    // `job`, for the product's and the machine's feature prices and gives
    // the product's priced text record, which the add job writes in place of
    // the record; the text is a view valid until the next call. A failure
    // (the job's error text) when the product price call left an error: then
    // there is nothing to write. A failed feature call still gives the
    // record, and its error stays pending in `job`.
    Result<PricedProduct> price(JobState& job, PriceService& prices, const ConfigRecord& record,
                                const PricingContext& context);

private:
    PricedProductText text_;
};

}  // namespace rovezizi

#endif
