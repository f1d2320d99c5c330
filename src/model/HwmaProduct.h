#ifndef ROVEZIZI_MODEL_HWMAPRODUCT_H
#define ROVEZIZI_MODEL_HWMAPRODUCT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/FeatureSums.h"
#include "model/HwmaFeature.h"
#include "model/HwmaItem.h"

namespace rovezizi {

// One priced product: its machine type-model (the name), what was asked of
// the price service and the prices it gave, kept as text, and its features.
// It reads and writes its product text, the key-value form it takes in a
// type-06 record:
//   "product=" name ";" carriedField ";" hwmaFeature ";" hwmaHierarchy ";"
//   baseHwma ";" warranty ";" duration ";" desiredHwma ";" desiredWsu ";"
//   hwma ";" wsu, then for each feature "^" and its feature text, and one
//   more "^" after the last feature.
// The product holds its features by value, side by side; their names are
// unique within it.
class HwmaProduct : public HwmaItem {
public:
    // A product with quantity 1, empty pricing fields and no features. A
    // non-empty `name` takes the built-in defaults of its type-model at once.
    explicit HwmaProduct(std::string name = std::string(), std::string description = std::string(),
                         std::int32_t id = 0);

    // Renames the product as it is; takes no defaults.
    using HwmaItem::setName;

    // The pricing fields. Prices are yearly price texts (see priceValue).
    std::string hwmaFeature;     // maintenance service offering
    std::string hwmaHierarchy;   // maintenance hierarchy text
    std::string carriedField;    // second field of the product text, kept as read
    std::string desiredHwma;     // maintenance level asked for
    std::string desiredWsu;      // warranty-period service level asked for
    std::string baseHwma;        // base maintenance text
    std::string hwma;            // maintenance price per year
    std::string wsu;             // warranty-period service price per year
    std::uint32_t duration = 0;  // whole service period in years
    std::uint32_t warranty = 0;  // warranty period in years

    // The features in order of creation.
    const std::vector<HwmaFeature>& features() const { return features_; }

    // The feature named exactly `name` (case-sensitive); when there is none,
    // a new one with that name, quantity 0 and no price, appended at the end.
    // The reference stays valid until the next feature is added. Walks a few
    // features; with more, takes time logarithmic in their number to find
    // one (and linear, in a copy of small numbers, to add one).
    HwmaFeature& featureFor(std::string_view name);

    // Makes room for `count` more features, so that adding them moves none.
    void reserveFeatures(std::size_t count) { features_.reserve(features_.size() + count); }

    // Reads a product text (the whole text of a key-value record) into the
    // product. Nothing changes when the text has no "product" value. Each
    // non-empty field of the value sets its field (a non-empty name also
    // takes the built-in defaults, before the other fields); empty or missing
    // fields leave theirs unchanged. Then the text's features are read as
    // parseFeatures does. Takes time linear in the text.
    void parseProductText(std::string_view text);

    // parseProductText without the features: gives false, changing nothing,
    // when the text has no "product" value (whose features are not read).
    bool parseProductFields(std::string_view text);

    // The product text; each value is written as listField writes it, so
    // that parseProductText reads the same fields back.
    std::string productText() const;

    // Appends the "product=" value of productText() (the product's own
    // fields, no features) to `text`.
    void appendProductFields(std::string& text) const;

    // Reads every "feature=" name ";" qty ";" price item of a "^"-separated
    // text into the features: a feature seen for the first time (quantity 0)
    // takes the item's price and quantity, one seen before only adds the
    // quantity. Gives the number of feature items read.
    std::size_t parseFeatures(std::string_view text);

    // The maintenance total for the years after the warranty, n = duration -
    // warranty (a signed 32-bit difference): priceValue(hwma) x n plus each
    // feature's total for n years; 0.0 when n <= 0. The product's own
    // quantity takes no part.
    double hwmaTotal() const;
    // The same total with `features` (read from a product text) in place of
    // the product's own features.
    double hwmaTotal(const FeatureSums& features) const;

    // The warranty-period service total: priceValue(wsu) x warranty.
    double wsuTotal() const;

    // Appends the product's line of the class dump and the lines of its
    // features.
    void appendDump(std::string& dump) const;

private:
    // Fills the empty warranty, base maintenance text and service offering
    // from the built-in row of the product's type-model, if there is one.
    void applyTypeModelDefaults();

    // The maintenance total with the features' part given by
    // `featureTotal(years)`.
    template <class FeatureTotal>
    double hwmaTotalWith(FeatureTotal featureTotal) const;

    std::vector<HwmaFeature> features_;
    // Positions in features_, in the order of the features' names, once
    // there are more than kWalkedFeatures (featureNamed).
    std::vector<std::uint32_t> byName_;
};

}  // namespace rovezizi

#endif
