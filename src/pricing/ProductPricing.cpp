#include "pricing/ProductPricing.h"

#include <string>
#include <string_view>
#include <vector>

#include "job/JobState.h"
#include "model/HwmaProduct.h"
#include "model/MoneyAmount.h"
#include "model/QuotedList.h"
#include "pricing/PriceService.h"
#include "records/TextRecord.h"

namespace rovezizi {
namespace {

// Token j of the feature prices belongs to entry j of the machine. The
// tokens are read in place, as the token list at "!" gives them.
void assignFeaturePrices(HwmaProduct& product, const KeptMachine& machine, const char* prices) {
    const std::vector<KeptMachine::Entry>& entries = machine.entries();
    product.reserveFeatures(entries.size());
    QuotedList tokens(prices, '!');
    std::string_view price;
    for (std::size_t j = 1; tokens.next(price); ++j) {
        if (price.empty() || j > entries.size()) continue;
        const KeptMachine::Entry& entry = entries[j - 1];
        HwmaFeature& feature = product.featureFor(entry.code);
        if (feature.qty() != 0) {
            feature.setQty(feature.qty() + entry.quantity);
        } else {
            feature.setHwma(std::string(price));
            feature.setQty(entry.quantity);
        }
    }
}

}  // namespace

Result<PricedProduct> priceProduct(JobState& job, PriceService& prices, const TextRecord& record,
                                   const PricingContext& context) {
    bool priced = false;
    HwmaProduct product;
    product.parseProductText(record.contentView());
    const KeptMachine& machine = context.keptMachine;
    const std::string& machineType = machine.machineType();
    const std::string& model = machine.model();

    char hwmaPrice[kHwmaPriceSize];
    char wsuPrice[kWsuPriceSize];
    const int productResult = prices.getProductHWMA_Price(
        job, context.country.c_str(), context.pb.c_str(), "", machineType.c_str(), model.c_str(),
        product.desiredHwma.c_str(), product.desiredWsu.c_str(), hwmaPrice, kHwmaPriceSize,
        wsuPrice, kWsuPriceSize);
    if (productResult != 0) {
        product.hwma = normalizeAmount(hwmaPrice);
        product.wsu = normalizeAmount(wsuPrice);
        priced = true;
    }
    if (job.hasError()) return {{}, Status::failure(job.errorText())};

    const int featureResult = prices.getFeatureHWMA_Price(
        job, context.country.c_str(), context.pb.c_str(), "", machineType.c_str(), model.c_str(),
        machine.featureList().c_str(), product.desiredHwma.c_str(), hwmaPrice, kHwmaPriceSize);
    if (featureResult != 0) {
        priced = true;
        assignFeaturePrices(product, machine, hwmaPrice);
    }

    product.setName(machineType + "-" + model);
    const TextRecord priceRecord(product.productText(), "EMA");
    return {{std::string(priceRecord.text(), priceRecord.length()), priced}, Status()};
}

}  // namespace rovezizi
