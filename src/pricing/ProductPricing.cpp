#include "pricing/ProductPricing.h"

#include "api/Pemx_HWMA.h"
#include "model/HwmaProduct.h"
#include "model/MoneyAmount.h"
#include "pricing/PriceService.h"
#include "records/PemxToken.h"
#include "records/TextRecord.h"

namespace rovezizi {
namespace {

// The feature codes of the machine's entries, each followed by "!".
std::string featureListOf(const ProductRecord& machine) {
    std::string list;
    std::string code;
    std::uint32_t quantity = 0;
    for (std::size_t i = 0; i < machine.entryCount(); ++i) {
        if (machine.entryCodeAndQuantity(i, code, quantity)) list += code + "!";
    }
    return list;
}

// Token j of the feature prices belongs to entry j of the machine.
void assignFeaturePrices(HwmaProduct& product, const ProductRecord& machine, const char* prices) {
    const PemxToken tokens(prices, "!", "\"", "\"");
    std::string code;
    std::uint32_t quantity = 0;
    for (std::size_t j = 1; j <= tokens.count(); ++j) {
        const std::string& price = tokens.token(j);
        if (price.empty() || !machine.entryCodeAndQuantity(j - 1, code, quantity)) continue;
        HwmaFeature& feature = product.featureFor(code);
        if (feature.qty() != 0) {
            feature.setQty(feature.qty() + quantity);
        } else {
            feature.setHwma(price);
            feature.setQty(quantity);
        }
    }
}

}  // namespace

bool priceProductRecord(Pemx_HWMA& pricing, const TextRecord& record,
                        const PricingContext& context, std::ostream& output,
                        const std::string& outputName) {
    bool priced = false;
    HwmaProduct product;
    product.parseProductText(record.content());
    const ProductRecord& machine = context.keptProduct;
    const std::string machineType = machine.machineType();
    const std::string model = machine.model();

    char hwmaPrice[kHwmaPriceSize];
    char wsuPrice[kWsuPriceSize];
    const int productResult = pricing.getProductHWMA_Price(
        context.country.c_str(), context.pb.c_str(), "", machineType.c_str(), model.c_str(),
        product.desiredHwma.c_str(), product.desiredWsu.c_str(), hwmaPrice, kHwmaPriceSize,
        wsuPrice, kWsuPriceSize);
    if (productResult != 0) {
        product.hwma = normalizeAmount(hwmaPrice);
        product.wsu = normalizeAmount(wsuPrice);
        priced = true;
    }
    if (pricing.hasError()) return priced;

    const std::string featureList = featureListOf(machine);
    const int featureResult = pricing.getFeatureHWMA_Price(
        context.country.c_str(), context.pb.c_str(), "", machineType.c_str(), model.c_str(),
        featureList.c_str(), product.desiredHwma.c_str(), hwmaPrice, kHwmaPriceSize);
    if (featureResult != 0) {
        priced = true;
        assignFeaturePrices(product, machine, hwmaPrice);
    }

    product.setName(machineType + "-" + model);
    const TextRecord priceRecord(product.productText(), "EMA");
    pricing.writeRecord(output, std::string_view(priceRecord.text(), priceRecord.length()),
                        outputName);
    return priced;
}

}  // namespace rovezizi
