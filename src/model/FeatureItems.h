#ifndef ROVEZIZI_MODEL_FEATUREITEMS_H
#define ROVEZIZI_MODEL_FEATUREITEMS_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/QuotedList.h"
#include "money/NumberText.h"

// The feature items of a product text and the rules that take them into a
// product's features, stated once for the two kinds of features read from
// product texts: the kept ones (HwmaFeature) and those read for their sums
// alone (FeatureSums).

namespace rovezizi {

namespace featureitems {

// What a feature item's value follows.
constexpr std::string_view kFeatureKey = "feature=";

// The rest of `item` after the first "feature=", when that rest is not
// empty (as valueAfterKey gives it). A "feature=" inside a quoted value
// (quotedValueEnd) is a value's text and counts for nothing.
inline bool featureValue(std::string_view item, std::string_view& value) {
    const std::size_t at = findOutsideQuotedValues(item, kFeatureKey);
    if (at == std::string_view::npos) return false;
    value = item.substr(at + kFeatureKey.size());
    return !value.empty();
}

// Feature codes of a product mostly differ in their first or last
// characters: those are compared before the whole names.
inline bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           (a.empty() || (a.front() == b.front() && a.back() == b.back())) && a == b;
}

}  // namespace featureitems

// What the item rules keep of a feature read from a text, for the features
// that keep their price in a way of their own: its name, a view into the
// text, and its quantity.
class FeatureItem {
public:
    explicit FeatureItem(std::string_view name) : name_(name) {}
    std::string_view name() const { return name_; }
    std::uint32_t qty() const { return qty_; }
    void setQty(std::uint32_t qty) { qty_ = qty; }

private:
    std::string_view name_;
    std::uint32_t qty_ = 0;
};

// The number of "feature=" items `text` can hold at most: room to make for
// them at once.
inline std::size_t featureItemsAtMost(std::string_view text) {
    std::size_t items = 0;
    for (std::size_t at = text.find(featureitems::kFeatureKey); at != std::string_view::npos;
         at = text.find(featureitems::kFeatureKey, at + featureitems::kFeatureKey.size())) {
        ++items;
    }
    return items;
}

// Takes one item's quantity and price into `feature` (anything with qty(),
// setQty() and setHwma(price)): a feature at quantity 0 -- new, or priced
// with quantity 0 before -- takes the price and the quantity, any other only
// adds the quantity.
template <class Feature>
void takeFeatureItem(Feature& feature, std::uint32_t quantity, std::string_view price) {
    if (feature.qty() != 0) {
        feature.setQty(feature.qty() + quantity);
    } else {
        feature.setHwma(price);
        feature.setQty(quantity);
    }
}

// Takes every "feature=" name ";" qty ";" price item of the "^"-separated
// `text`, in order, into `features` (anything whose featureFor(name) gives a
// feature as takeFeatureItem takes it). The names and prices given are views
// into `text` or into `unquoted`, which must outlive their use. Gives the
// number of items.
template <class Features>
std::size_t takeFeatureItems(Features& features, std::string_view text, UnquotedTexts& unquoted) {
    QuotedList list(text, '^', unquoted);
    std::size_t count = 0;
    std::string_view value;
    for (std::string_view item; list.nextItem(item);) {
        if (!featureitems::featureValue(item, value)) continue;
        QuotedList fields = list.inner(value, ';');
        std::string_view name;
        std::string_view quantityText;
        std::string_view price;
        if (fields.next(name) && fields.next(quantityText)) fields.next(price);
        takeFeatureItem(features.featureFor(name), unsignedValue(quantityText), price);
        ++count;
    }
    return count;
}

// Up to this many features of a product are found by walking their names;
// beyond, through an index sorted by name.
constexpr std::size_t kWalkedFeatures = 32;

// The feature of `features` named exactly `name`, appended (built from the
// name) when there is none. Up to kWalkedFeatures features are found by
// walking them; beyond, through `byName`, positions in `features` in the
// order of their names, which stays empty until then and is kept up to
// date here.
template <class Feature>
Feature& featureNamed(std::vector<Feature>& features, std::vector<std::uint32_t>& byName,
                      std::string_view name) {
    if (byName.empty()) {
        for (Feature& feature : features) {
            if (featureitems::sameName(feature.name(), name)) return feature;
        }
        features.emplace_back(name);
        if (features.size() > kWalkedFeatures) {
            byName.resize(features.size());
            for (std::uint32_t i = 0; i < byName.size(); ++i) byName[i] = i;
            std::sort(byName.begin(), byName.end(), [&features](std::uint32_t a, std::uint32_t b) {
                return features[a].name() < features[b].name();
            });
        }
        return features.back();
    }
    const auto place = std::lower_bound(byName.begin(), byName.end(), name,
                                        [&features](std::uint32_t at, std::string_view wanted) {
                                            return features[at].name() < wanted;
                                        });
    if (place != byName.end() && features[*place].name() == name) return features[*place];
    byName.insert(place, static_cast<std::uint32_t>(features.size()));
    features.emplace_back(name);
    return features.back();
}

}  // namespace rovezizi

#endif
