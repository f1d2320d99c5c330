#ifndef ROVEZIZI_MODEL_HWMAFEATURE_H
#define ROVEZIZI_MODEL_HWMAFEATURE_H

#include <cstdint>
#include <string>

#include "model/HwmaItem.h"

namespace rovezizi {

// One feature of a priced product: its name (fixed at creation), quantity,
// description and the maintenance price text of one unit per year. The price
// is kept as text, in the plain notation of normalizeAmount, beside its
// yearly amount, read once whenever the text is set. A product holds its
// features by value.
class HwmaFeature : public HwmaItem {
public:
    // A feature with the given fields; `hwma` is stored normalized.
    explicit HwmaFeature(std::string name, std::string description = std::string(),
                         const std::string& hwma = std::string(), std::uint32_t qty = 0,
                         std::int32_t id = 0);

    using HwmaItem::setQty;

    const std::string& hwma() const { return hwma_; }
    // priceValue(hwma()).
    double hwmaValue() const { return hwmaValue_; }

    // Stores `text` after normalizeAmount.
    void setHwma(const std::string& text);

    // priceValue(hwma) times qty times `years`, the count qty x years taken
    // modulo 2^32.
    double hwmaTotal(std::uint32_t years) const;

    // "feature=" name ";" qty ";" hwma; a name or price that holds ";" is
    // written inside double quotes.
    std::string featureText() const;
    // Appends featureText() to `text`.
    void appendFeatureText(std::string& text) const;

    // Appends the feature's line of the class dump.
    void appendDump(std::string& dump) const;

private:
    std::string hwma_;
    double hwmaValue_;
};

}  // namespace rovezizi

#endif
