#ifndef ROVEZIZI_MODEL_FEATURESUMS_H
#define ROVEZIZI_MODEL_FEATURESUMS_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/FeatureItems.h"
#include "model/QuotedList.h"

namespace rovezizi {

// The features of one product text read for what they add up to and
// nothing else: each feature's name (a view into the text), quantity,
// yearly amount and whether it was priced "NF", "NA" or "NO". The items are taken by the
// same rules as a product's kept features (HwmaProduct::parseFeatures), so
// the totals are the same to the last bit. One object serves product after
// product: reading a text replaces what the last one gave, and allocates
// only when a text holds more features than any before it.
class FeatureSums {
public:
    // Reads the feature items of `text`, which must outlive the next read.
    void read(std::string_view text);

    // What HwmaProduct::hwmaTotal adds for the features over `years` years:
    // each feature's amount times quantity x years (taken modulo 2^32),
    // summed in the order the features were first named.
    double hwmaTotal(std::uint32_t years) const;

    // The features priced "NF".
    std::size_t notFoundCount() const;
    // The features priced "NF", "NA" or "NO" (isPricingException).
    std::size_t pricingExceptionCount() const;

    // One feature as the item rules need it.
    class Feature : public FeatureItem {
    public:
        using FeatureItem::FeatureItem;
        // Takes the price as HwmaFeature::setHwma does: normalized, then read.
        void setHwma(std::string_view text);
        double hwmaTotal(std::uint32_t years) const;
        bool notFound() const { return notFound_; }
        bool pricingException() const { return pricingException_; }

    private:
        double hwmaValue_ = 0.0;
        bool notFound_ = false;
        bool pricingException_ = false;
    };

    // The feature named exactly `name`, added at quantity 0 when there is
    // none (the item rules' lookup).
    Feature& featureFor(std::string_view name);

private:
    std::vector<Feature> features_;
    // Positions in features_ by name, as featureNamed keeps them.
    std::vector<std::uint32_t> byName_;
    // The names and prices that unquoting changed.
    UnquotedTexts unquoted_;
};

}  // namespace rovezizi

#endif
