/*
 * Collects what one product text's features add up to, without keeping a product. read() passes
 * this object to takeFeatureItems, for which featureFor looks up or adds a feature and
 * Feature::setHwma takes its price. The total and the counts then run over features_, so they
 * speak for the last text read alone.
 */
#include "model/FeatureSums.h"

#include <string>

#include "model/FeatureItems.h"
#include "model/PriceAnswers.h"
#include "money/MoneyAmount.h"
#include "money/PriceValue.h"

namespace rovezizi {

void FeatureSums::read(std::string_view text) {
    features_.clear();
    // Emptied together with features_, since it holds positions in it.
    byName_.clear();
    unquoted_.clear();
    takeFeatureItems(*this, text, unquoted_);
}

double FeatureSums::hwmaTotal(std::uint32_t years) const {
    double total = 0.0;
    for (const Feature& feature : features_) total += feature.hwmaTotal(years);
    return total;
}

std::size_t FeatureSums::notFoundCount() const {
    std::size_t count = 0;
    for (const Feature& feature : features_) count += feature.notFound() ? 1 : 0;
    return count;
}

std::size_t FeatureSums::pricingExceptionCount() const {
    std::size_t count = 0;
    for (const Feature& feature : features_) count += feature.pricingException() ? 1 : 0;
    return count;
}

FeatureSums::Feature& FeatureSums::featureFor(std::string_view name) {
    // The reference holds until a new name is added, when the vector may move its features.
    return featureNamed(features_, byName_, name);
}

void FeatureSums::Feature::setHwma(std::string_view text) {
    // The usual price needs no normalizing and is no pricing exception.
    if (plainPriceValue(text, hwmaValue_)) {
        // Reset because the same feature may have taken an "NF" price before.
        notFound_ = false;
        pricingException_ = false;
        return;
    }
    const bool asGiven = isNormalAmount(text);
    // Owns the characters that normal views when the text had to be changed, so it must live as
    // long as normal.
    const std::string normalized = asGiven ? std::string() : normalizeAmount(std::string(text));
    const std::string_view normal = asGiven ? text : std::string_view(normalized);
    hwmaValue_ = priceValue(normal);
    notFound_ = normal == kNotFound;
    pricingException_ = isPricingException(normal);
}

double FeatureSums::Feature::hwmaTotal(std::uint32_t years) const {
    const std::uint32_t units = qty() * years;
    return hwmaValue_ * static_cast<double>(units);
}

}  // namespace rovezizi
