#ifndef ROVEZIZI_MODEL_HWMASYSTEM_H
#define ROVEZIZI_MODEL_HWMASYSTEM_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/FeatureSums.h"
#include "model/HwmaItem.h"
#include "model/HwmaProduct.h"

namespace rovezizi {

// One system of a priced configuration: its number (fixed at creation), its
// group quantity, name and description, and the products it owns in file
// order (the same type-model may occur more than once), held by value side
// by side.
//
// A product can also be taken for its sums alone (addProductSums): the
// system then keeps what the quote update asks of it -- the totals, the
// not-found count and the maintenance feature -- and the counts of such
// products and of their pricing exceptions, and not the product. Such
// products count before the products held, as if they had been added first.
class HwmaSystem : public HwmaItem {
public:
    // System number `id` with quantity 1, no name, description or products.
    explicit HwmaSystem(std::int32_t id);

    using HwmaItem::setDescription;
    using HwmaItem::setName;
    using HwmaItem::setQty;

    const std::vector<HwmaProduct>& products() const { return products_; }

    // Appends an empty product (no name, so no defaults) and gives it; the
    // reference stays valid until the next product is added.
    HwmaProduct& addProduct();

    // Takes `product`, with `features` in place of its own, into the
    // system's totals, not-found and pricing exception counts and
    // maintenance feature, exactly as if it were added and kept with those
    // features, and counts it in summedProducts(), without keeping it:
    // products() does not show it (the class dump reads it again from the
    // file, PricedProductWalk).
    void addProductSums(const HwmaProduct& product, const FeatureSums& features);

    // Gives back the room kept for products not added yet; a product added
    // later still finds room.
    void releaseSpareRoom() { products_.shrink_to_fit(); }

    // Takes every product held into the system's sums, in product order, and
    // lets go of them, as addProductSums would have taken them: the totals,
    // the not-found count and the maintenance feature stay as they were.
    // For a reader that looks at each system once and then needs only its
    // sums.
    void foldProducts();

    // The group text ("GROUP" ...) of the "REP" record that gave the
    // quantity; empty when the system has none.
    const std::string& groupText() const { return groupText_; }
    void setGroupText(std::string text) { groupText_ = std::move(text); }

    // The sums of the products' totals, in product order from 0.0. The
    // system's quantity takes no part.
    double hwmaTotal() const;
    double wsuTotal() const;

    // The products priced "NF" (the price service found no price) plus their
    // features priced "NF".
    std::size_t notFoundCount() const;

    // The products and features priced "NF", "NA" or "NO"
    // (isPricingException), summed and held.
    std::size_t pricingExceptionCount() const;

    // The products taken for their sums alone (addProductSums, foldProducts),
    // in the order they came.
    std::size_t summedProducts() const { return sums_.products; }

    // The service offering (hwmaFeature) of the first product that names
    // one; empty when none does.
    std::string maintenanceFeature() const;

    // Appends the system's own line of the class dump.
    void appendDumpLine(std::string& dump) const;

private:
    // What the products taken by addProductSums add up to.
    struct ProductSums {
        double hwma = 0.0;
        double wsu = 0.0;
        std::size_t notFound = 0;
        std::size_t pricingExceptions = 0;
        std::size_t products = 0;
        std::string maintenanceFeature;
    };

    // Adds one product's part (its own `products` 0) to sums_.
    void addToSums(const ProductSums& product);

    std::vector<HwmaProduct> products_;
    ProductSums sums_;
    std::string groupText_;
};

}  // namespace rovezizi

#endif
