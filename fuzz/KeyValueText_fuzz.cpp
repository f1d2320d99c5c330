// Fuzz target: the key-value lookups and the product text reader on any text;
// a product read for its system's sums alone must give what the kept product
// gives.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "model/FeatureSums.h"
#include "model/HwmaProduct.h"
#include "model/HwmaSystem.h"
#include "model/KeyValueText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rovezizi;
    fuzz::FuzzInput input(data, size);
    // The first line is the key, so it never holds a line feed; the remainder is the text
    // searched.
    const std::string key = input.takeLine();
    const std::string text = input.takeRest();
    std::string value;
    findValue(text, key, value);
    findValue(text, "product", value);
    hasKey(text, key);
    valueAfterKey(text, key, value);

    HwmaProduct product;
    product.parseProductText(text);
    product.parseFeatures(text);
    (void)product.hwmaTotal();
    (void)product.wsuTotal();
    HwmaProduct again;
    // The text a parsed product gives back is itself put through the reader.
    again.parseProductText(product.productText());

    HwmaSystem kept(1);
    kept.addProduct().parseProductText(text);
    HwmaSystem summed(1);
    HwmaProduct fields;
    FeatureSums features;
    // Features are read from the text only when the product's fields were accepted; otherwise the
    // reader gets an empty view. The view points into `text`, which outlives `features`.
    features.read(fields.parseProductFields(text) ? std::string_view(text) : std::string_view());
    summed.addProductSums(fields, features);
    // NaN differs from itself, so two NaN totals need their own case; other totals must be exactly
    // equal, with no tolerance.
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    if (!same(kept.hwmaTotal(), summed.hwmaTotal()) || !same(kept.wsuTotal(), summed.wsuTotal()) ||
        kept.notFoundCount() != summed.notFoundCount() ||
        kept.maintenanceFeature() != summed.maintenanceFeature()) {
        std::abort();
    }
    return 0;
}
