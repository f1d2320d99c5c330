#include "model/HwmaFeature.h"

#include <utility>

#include "model/ListField.h"
#include "model/MoneyAmount.h"
#include "model/PriceValue.h"

namespace rovezizi {

HwmaFeature::HwmaFeature(std::string name, std::string description, const std::string& hwma,
                         std::uint32_t qty, std::int32_t id)
    : HwmaItem(id, qty, std::move(name), std::move(description)),
      // A new feature of a product has no price yet: nothing to read.
      hwma_(hwma.empty() ? std::string() : normalizeAmount(hwma)),
      hwmaValue_(hwma_.empty() ? 0.0 : priceValue(hwma_)) {}

void HwmaFeature::setHwma(const std::string& text) {
    hwma_ = normalizeAmount(text);
    hwmaValue_ = priceValue(hwma_);
}

double HwmaFeature::hwmaTotal(std::uint32_t years) const {
    const std::uint32_t units = qty() * years;
    return hwmaValue_ * static_cast<double>(units);
}

std::string HwmaFeature::featureText() const {
    std::string text;
    appendFeatureText(text);
    return text;
}

void HwmaFeature::appendFeatureText(std::string& text) const {
    text += "feature=";
    appendListField(text, name());
    text += ';';
    text += std::to_string(qty());
    text += ';';
    appendListField(text, hwma_);
}

void HwmaFeature::appendDump(std::string& dump) const {
    dump += "    Feature:  '";
    dump += name();
    dump += "' description '";
    dump += description();
    dump += "' qty: ";
    dump += std::to_string(qty());
    dump += " hwma: ";
    dump += hwma_;
    dump += '\n';
}

}  // namespace rovezizi
