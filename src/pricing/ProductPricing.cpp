/*
 * Prices one product text record in two steps, first the product itself and then the kept
 * machine's features, with text_ gathering both answers into the record that is returned. The
 * job's error state is examined between the two steps, so it can stop the second. One nonzero
 * answer from either call is enough to mark the product as priced.
 */
#include "pricing/ProductPricing.h"

#include <string>

#include "job/JobState.h"
#include "pricing/PriceService.h"
#include "records/TextRecord.h"

namespace rovezizi {

Result<PricedProduct> ProductPricer::price(JobState& job, PriceService& prices,
                                           const ConfigRecord& record,
                                           const PricingContext& context) {
    bool priced = false;
    text_.read(TextRecord::contentViewOf(record));
    const HwmaProduct& product = text_.product();
    const KeptMachine& machine = context.keptMachine;
    const std::string& machineType = machine.machineType();
    const std::string& model = machine.model();

    char hwmaPrice[kHwmaPriceSize];
    char wsuPrice[kWsuPriceSize];
    const int productResult = prices.getProductHWMA_Price(
        job, context.country.c_str(), context.pb.c_str(), "", machineType.c_str(), model.c_str(),
        product.desiredHwma.c_str(), product.desiredWsu.c_str(), hwmaPrice, kHwmaPriceSize,
        wsuPrice, kWsuPriceSize);
    // The buffers start uninitialised, so they are read only after a nonzero result. The prices
    // are handed over here because the feature call below writes into hwmaPrice again.
    if (productResult != 0) {
        text_.setProductPrices(hwmaPrice, wsuPrice);
        priced = true;
    }
    // This outranks the result above: even with prices already set, a job error gives a failure
    // with an empty text and priced false.
    if (job.hasError()) return {{}, Status::failure(job.errorText())};

    const int featureResult = prices.getFeatureHWMA_Price(
        job, context.country.c_str(), context.pb.c_str(), "", machineType.c_str(), model.c_str(),
        machine.featureList().c_str(), product.desiredHwma.c_str(), hwmaPrice, kHwmaPriceSize);
    // On zero, priced keeps the product call's answer and the record is still built.
    if (featureResult != 0) {
        priced = true;
        text_.addFeaturePrices(machine, hwmaPrice,
                               context.pricedBefore
                                   ? PricedProductText::FeatureQuantities::listedKept
                                   : PricedProductText::FeatureQuantities::entriesAdded);
    }
    return {{text_.record(machine), priced}, Status()};
}

}  // namespace rovezizi
