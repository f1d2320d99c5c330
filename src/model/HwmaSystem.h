#ifndef ROVEZIZI_MODEL_HWMASYSTEM_H
#define ROVEZIZI_MODEL_HWMASYSTEM_H

#include <cstdint>
#include <string>
#include <vector>

#include "model/HwmaItem.h"
#include "model/HwmaProduct.h"

namespace rovezizi {

// One system of a priced configuration: its number (fixed at creation), its
// group quantity, name and description, and the products it owns in file
// order (the same type-model may occur more than once), held by value side
// by side.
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

    // Gives back the room kept for products not added yet; a product added
    // later still finds room.
    void releaseSpareRoom() { products_.shrink_to_fit(); }

    // The sums of the products' totals. The system's quantity takes no part.
    double hwmaTotal() const;
    double wsuTotal() const;

    // Appends the system's line of the class dump and the lines of its
    // products.
    void appendDump(std::string& dump) const;

private:
    std::vector<HwmaProduct> products_;
};

}  // namespace rovezizi

#endif
