/*
 * Keeps a feature's name, price and description back to back in one string and finds them by two
 * lengths. Every price passes through storeHwma in normalized form, which puts it between the
 * other two and renews its length and yearly amount, so hwmaTotal never reads the text again.
 */
#include "model/HwmaFeature.h"

#include "model/ListField.h"
#include "money/MoneyAmount.h"
#include "money/PriceValue.h"

namespace rovezizi {

HwmaFeature::HwmaFeature(std::string_view name, std::string_view description,
                         const std::string& hwma, std::uint32_t qty, std::int32_t id)
    : nameLength_(static_cast<std::uint32_t>(name.size())), qty_(qty), id_(id) {
    // The price length is still 0 here, so storeHwma will insert a price right after the name.
    texts_.reserve(name.size() + description.size());
    texts_.append(name);
    texts_.append(description);
    // A new feature of a product has no price yet: nothing to read.
    if (!hwma.empty()) storeHwma(normalizeAmount(hwma));
}

void HwmaFeature::setHwma(std::string_view text) {
    if (isNormalAmount(text)) {
        storeHwma(text);
    } else {
        storeHwma(normalizeAmount(std::string(text)));
    }
}

void HwmaFeature::storeHwma(std::string_view normal) {
    if (texts_.size() == nameLength_ + hwmaLength_) {
        // No description after the price, as with every feature read from
        // a product text: the price is the tail.
        texts_.resize(nameLength_);
        texts_.append(normal);
    } else {
        // For name "F1" and price "10M" this replaces three characters from position 2, and the
        // description moves along.
        texts_.replace(nameLength_, hwmaLength_, normal);
    }
    // Changed only now, because the steps above need the old length.
    hwmaLength_ = static_cast<std::uint32_t>(normal.size());
    hwmaValue_ = priceValue(normal);
}

double HwmaFeature::hwmaTotal(std::uint32_t years) const {
    // Wraps at 32 bits: quantity 2147483648 for 2 years gives 0 units. FeatureSums counts alike,
    // and the two must agree.
    const std::uint32_t units = qty_ * years;
    return hwmaValue_ * static_cast<double>(units);
}

std::string HwmaFeature::featureText() const {
    std::string text;
    appendFeatureText(text);
    return text;
}

void HwmaFeature::appendFeatureText(std::string& text) const {
    text += "feature=";
    // The description is not written, so it is lost to whoever reads the text back.
    appendListField(text, name());
    text += ';';
    text += std::to_string(qty_);
    text += ';';
    appendListField(text, hwma());
}

void HwmaFeature::appendDump(std::string& dump) const {
    dump += "    Feature:  '";
    dump += name();
    dump += "' description '";
    dump += description();
    dump += "' qty: ";
    dump += std::to_string(qty_);
    dump += " hwma: ";
    dump += hwma();
    dump += '\n';
}

}  // namespace rovezizi
