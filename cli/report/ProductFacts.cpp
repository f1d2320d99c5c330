/*
 * Turns one priced product and its features into the plain values the report shows; the
 * maintenance years are worked out once per product and used for each feature's total.
 */
#include "ProductFacts.h"

#include <string>
#include <utility>

#include "QuoteAdapter.h"

namespace rovezizi {

std::int64_t maintenanceYearsOf(const HwmaProduct& product) {
    // The cast makes a warranty longer than the duration negative: duration 1 less warranty 3
    // gives -2, and so 0 years, not a huge unsigned count.
    const std::int64_t years = static_cast<std::int32_t>(product.duration - product.warranty);
    return years > 0 ? years : 0;
}

double featureTotalOf(const HwmaFeature& feature, std::int64_t maintenanceYears) {
    return maintenanceYears > 0 ? feature.hwmaTotal(static_cast<std::uint32_t>(maintenanceYears))
                                : 0.0;
}

ReportProduct describeProduct(const HwmaProduct& product) {
    ReportProduct out;
    out.name = product.name();
    out.warranty = product.warranty;
    out.duration = product.duration;
    out.offering = product.hwmaFeature;
    out.hwma = reportPriceOf(product.hwma);
    out.wsu = reportPriceOf(product.wsu);
    out.hwmaTotal = product.hwmaTotal();
    out.wsuTotal = product.wsuTotal();
    const std::int64_t years = maintenanceYearsOf(product);
    out.features.reserve(product.features().size());
    for (const HwmaFeature& feature : product.features()) {
        ReportFeature item;
        item.name = std::string(feature.name());
        item.quantity = feature.qty();
        // Takes the yearly value the feature already holds; the product's two prices above are
        // worked out from their texts.
        item.hwma = reportPriceOf(feature.hwma(), feature.hwmaValue());
        item.total = featureTotalOf(feature, years);
        out.features.push_back(std::move(item));
    }
    return out;
}

}  // namespace rovezizi
