#ifndef ROVEZIZI_PRICING_PRICEDPRODUCTTEXT_H
#define ROVEZIZI_PRICING_PRICEDPRODUCTTEXT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/FeatureItems.h"
#include "model/HwmaProduct.h"
#include "model/QuotedList.h"
#include "pricing/KeptMachine.h"

namespace rovezizi {

// The priced form of a product text record, which the add job writes in its
// place: built straight from the record's text, the kept machine and the
// prices the pricing library gave, without a feature object for what is only
// written back out. Its bytes are those of a text record tagged "EMA"
// (TextRecord(text, "EMA")) whose text is the productText() of an HwmaProduct
// that read the record's text (parseProductText), took the machine's feature
// prices entry by entry and was named after the machine's type-model. One
// object prices product after product and allocates only when a product
// needs more room than those before it.
class PricedProductText {
public:
    // Starts a product: reads the product fields and the feature items of
    // `text`, the content of a product text record. `text` must outlive the
    // record() of this product.
    void read(std::string_view text);

    // The product's fields as read so far (the levels to ask prices for).
    const HwmaProduct& product() const { return product_; }

    // Takes the product's maintenance and warranty-period service prices as
    // the pricing library gave them, in plain notation (normalizePriceAnswer).
    void setProductPrices(const std::string& hwma, const std::string& wsu);

    // What the machine's entries do to the quantities of the features that
    // the product text lists.
    enum class FeatureQuantities {
        // The entry's quantity is added (the text is the configurator's).
        entriesAdded,
        // The listed quantity stays: the text was priced before and already
        // holds the machine's quantities.
        listedKept,
    };

    // Takes the "!"-separated feature prices of the machine's feature list:
    // the j-th non-empty token prices entry j (tokens past the entries are
    // passed over), into the feature named by the entry's code, the price in
    // plain notation (normalizePriceAnswer). A feature at quantity 0 takes
    // the price and the entry's quantity, any other adds the quantity only;
    // but with `listedKept` a feature that the product text lists keeps its
    // quantity and takes the price of the first entry that brings one.
    // `machine` and `prices` must outlive the record().
    void addFeaturePrices(const KeptMachine& machine, std::string_view prices,
                          FeatureQuantities quantities = FeatureQuantities::entriesAdded);

    // The priced record, the product named "type-model" of `machine`: a view
    // of this object's own text, valid until the next read().
    std::string_view record(const KeptMachine& machine);

    // One feature as the feature item rules (takeFeatureItems) need it: its
    // name is a view into the product text or the kept machine, and so is
    // its price where normalizing changes nothing (most prices); a price
    // that normalizing changes is kept normalized in the feature.
    class Feature : public FeatureItem {
    public:
        using FeatureItem::FeatureItem;
        // The price after normalizeAmount.
        std::string_view hwma() const { return ownsHwma_ ? std::string_view(normalized_) : given_; }
        // Takes `text`, which stays valid while the feature is read, as the
        // price.
        void setHwma(std::string_view text);
        // Takes `text`, a price the pricing library answered that stays
        // valid while the feature is read, as the price (normalizePriceAnswer).
        void takeAnswer(std::string_view text);
        // Whether the feature took a price the pricing library answered.
        bool answered() const { return answered_; }

    private:
        // Keeps `text` as the price, as it is when `normal`, else as
        // `normalize` makes it.
        void keepPrice(std::string_view text, bool normal,
                       std::string (*normalize)(const std::string&));

        std::string_view given_;
        std::string normalized_;
        bool ownsHwma_ = false;
        bool answered_ = false;
    };

    // The feature named exactly `name`, added at quantity 0 when there is
    // none; features stay in the order they were first named.
    Feature& featureFor(std::string_view name);

private:
    HwmaProduct product_;
    std::vector<Feature> features_;
    // Positions in features_ by name, as featureNamed keeps them.
    std::vector<std::uint32_t> byName_;
    // The features the product text lists come first, this many.
    std::size_t listedFeatures_ = 0;
    // The names and prices that unquoting changed.
    UnquotedTexts unquoted_;
    std::string record_;
};

}  // namespace rovezizi

#endif
