#ifndef ROVEZIZI_MODEL_HWMAFEATURE_H
#define ROVEZIZI_MODEL_HWMAFEATURE_H

#include <cstdint>
#include <string>
#include <string_view>

namespace rovezizi {

// One feature of a priced product: its number, name (fixed at creation),
// quantity, description and the maintenance price text of one unit per year.
// The price is kept as text, in the plain notation of normalizeAmount,
// beside its yearly amount, read once whenever the text is set.
//
// A product holds its features by value, side by side, and an order may
// hold millions of them: a feature keeps its three texts in one string
// (name, price, description, one after the other), so that a usual feature
// code and price take no memory beyond the feature itself. The views it
// gives stay valid until the feature is changed, moved or destroyed.
class HwmaFeature {
public:
    // A feature with the given fields; `hwma` is stored normalized.
    explicit HwmaFeature(std::string_view name, std::string_view description = std::string_view(),
                         const std::string& hwma = std::string(), std::uint32_t qty = 0,
                         std::int32_t id = 0);

    std::int32_t id() const { return id_; }
    std::uint32_t qty() const { return qty_; }
    std::string_view name() const { return std::string_view(texts_).substr(0, nameLength_); }
    std::string_view description() const {
        return std::string_view(texts_).substr(nameLength_ + hwmaLength_);
    }
    std::string_view hwma() const {
        return std::string_view(texts_).substr(nameLength_, hwmaLength_);
    }
    // priceValue(hwma()).
    double hwmaValue() const { return hwmaValue_; }

    void setQty(std::uint32_t qty) { qty_ = qty; }

    // Stores `text` after normalizeAmount.
    void setHwma(std::string_view text);

    // priceValue(hwma) times qty times `years`, the count qty x years taken
    // modulo 2^32.
    double hwmaTotal(std::uint32_t years) const;

    // "feature=" name ";" qty ";" hwma; the name and the price written as
    // listField writes them.
    std::string featureText() const;
    // Appends featureText() to `text`.
    void appendFeatureText(std::string& text) const;

    // Appends the feature's line of the class dump.
    void appendDump(std::string& dump) const;

private:
    // Replaces the stored price text by `normal`, already normalized.
    void storeHwma(std::string_view normal);

    double hwmaValue_ = 0.0;
    std::string texts_;  // name, then price, then description
    std::uint32_t nameLength_ = 0;
    std::uint32_t hwmaLength_ = 0;
    std::uint32_t qty_;
    std::int32_t id_;
};

}  // namespace rovezizi

#endif
