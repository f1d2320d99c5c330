#include "model/HwmaProduct.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "model/KeyValueText.h"
#include "model/ListField.h"
#include "model/NumberText.h"
#include "model/PriceValue.h"
#include "model/QuotedList.h"
#include "model/TypeModel.h"

namespace rovezizi {

namespace {

// Room that a product text and each of its feature texts usually take.
constexpr std::size_t kExpectedProductText = 96;
constexpr std::size_t kExpectedFeatureText = 32;

void setIfGiven(std::string& field, std::string_view token) {
    if (!token.empty()) field.assign(token.data(), token.size());
}

void setIfGiven(std::uint32_t& field, std::string_view token) {
    if (!token.empty()) field = unsignedValue(token);
}

// Feature codes mostly differ in their first characters: those are
// compared before the whole names.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || a.front() == b.front()) && a == b;
}

// What a feature item's value follows.
constexpr std::string_view kFeatureKey = "feature=";

// The rest of `item` after the first "feature=", when that rest is not
// empty (as valueAfterKey gives it).
bool featureValue(std::string_view item, std::string_view& value) {
    const std::size_t at = item.find(kFeatureKey);
    if (at == std::string_view::npos) return false;
    value = item.substr(at + kFeatureKey.size());
    return !value.empty();
}

}  // namespace

HwmaProduct::HwmaProduct(std::string name, std::string description, std::int32_t id)
    : HwmaItem(id, 1, std::move(name), std::move(description)) {
    if (!this->name().empty()) applyTypeModelDefaults();
}

void HwmaProduct::applyTypeModelDefaults() {
    const TypeModel* defaults = findTypeModel(name());
    if (defaults == nullptr) return;
    if (warranty == 0) warranty = defaults->warrantyYears;
    if (baseHwma.empty()) baseHwma = defaults->baseHwma;
    if (hwmaFeature.empty()) hwmaFeature = defaults->serviceOffering;
}

HwmaFeature& HwmaProduct::featureFor(std::string_view name) {
    // A few features are found faster by walking their names than through
    // an index, which is built once there are more.
    if (byName_.empty()) {
        for (HwmaFeature& feature : features_) {
            if (sameName(feature.name(), name)) return feature;
        }
        features_.emplace_back(name);
        if (features_.size() > kUnindexedFeatures) {
            byName_.resize(features_.size());
            for (std::uint32_t i = 0; i < byName_.size(); ++i) byName_[i] = i;
            std::sort(byName_.begin(), byName_.end(), [this](std::uint32_t a, std::uint32_t b) {
                return features_[a].name() < features_[b].name();
            });
        }
        return features_.back();
    }
    const auto place = std::lower_bound(byName_.begin(), byName_.end(), name,
                                        [this](std::uint32_t at, std::string_view wanted) {
                                            return features_[at].name() < wanted;
                                        });
    if (place != byName_.end() && features_[*place].name() == name) return features_[*place];
    byName_.insert(place, static_cast<std::uint32_t>(features_.size()));
    features_.emplace_back(name);
    return features_.back();
}

void HwmaProduct::parseProductText(std::string_view text) {
    std::string value;
    if (!findValue(text, "product", value)) return;
    QuotedList fields(value, ';');
    std::string_view field;
    if (!fields.next(field)) field = std::string_view();
    if (!field.empty()) {
        setName(std::string(field));
        applyTypeModelDefaults();
    }
    // The fields after the name, in the order of the product text.
    std::string* const texts[] = {&carriedField, &hwmaFeature, &hwmaHierarchy, &baseHwma};
    for (std::string* target : texts) {
        if (fields.next(field)) setIfGiven(*target, field);
    }
    if (fields.next(field)) setIfGiven(warranty, field);
    if (fields.next(field)) setIfGiven(duration, field);
    std::string* const requests[] = {&desiredHwma, &desiredWsu, &hwma, &wsu};
    for (std::string* target : requests) {
        if (fields.next(field)) setIfGiven(*target, field);
    }
    parseFeatures(text);
}

std::string HwmaProduct::productText() const {
    // Appended in place: the add job writes one for every product it prices.
    std::string text;
    text.reserve(kExpectedProductText + features_.size() * kExpectedFeatureText);
    text += "product=";
    for (const std::string* field :
         {&name(), &carriedField, &hwmaFeature, &hwmaHierarchy, &baseHwma}) {
        appendListField(text, *field);
        text += ';';
    }
    text += std::to_string(warranty);
    text += ';';
    text += std::to_string(duration);
    for (const std::string* field : {&desiredHwma, &desiredWsu, &hwma, &wsu}) {
        text += ';';
        appendListField(text, *field);
    }
    for (const HwmaFeature& feature : features_) {
        text += '^';
        feature.appendFeatureText(text);
    }
    if (!features_.empty()) text += '^';
    return text;
}

std::size_t HwmaProduct::parseFeatures(std::string_view text) {
    std::size_t items = 0;
    for (std::size_t at = text.find(kFeatureKey); at != std::string_view::npos;
         at = text.find(kFeatureKey, at + kFeatureKey.size())) {
        ++items;
    }
    // Room for every feature the text can add, at once.
    reserveFeatures(items);
    QuotedList list(text, '^');
    std::size_t count = 0;
    std::string_view value;
    for (std::string_view item; list.next(item);) {
        if (!featureValue(item, value)) continue;
        takeFeatureItem(value);
        ++count;
    }
    return count;
}

void HwmaProduct::takeFeatureItem(std::string_view value) {
    QuotedList fields(value, ';');
    std::string_view name;
    std::string_view quantityText;
    std::string_view price;
    if (fields.next(name) && fields.next(quantityText)) fields.next(price);
    HwmaFeature& feature = featureFor(name);
    const std::uint32_t quantity = unsignedValue(quantityText);
    if (feature.qty() != 0) {
        feature.setQty(feature.qty() + quantity);
    } else {
        feature.setHwma(std::string(price));
        feature.setQty(quantity);
    }
}

double HwmaProduct::hwmaTotal() const {
    const std::int32_t years = static_cast<std::int32_t>(duration - warranty);
    if (years <= 0) return 0.0;
    double featureTotal = 0.0;
    for (const HwmaFeature& feature : features_) {
        featureTotal += feature.hwmaTotal(static_cast<std::uint32_t>(years));
    }
    return priceValue(hwma) * years + featureTotal;
}

double HwmaProduct::wsuTotal() const {
    return priceValue(wsu) * warranty;
}

void HwmaProduct::appendDump(std::string& dump) const {
    const std::pair<const char*, const std::string*> fields[] = {
        {"   Product:  '", &name()},
        {"' hwma feature '", &hwmaFeature},
        {"' hwma hierarchy '", &hwmaHierarchy},
        {"' req. hwma '", &desiredHwma},
        {"' req. wsu '", &desiredWsu},
        {"' base hwma '", &baseHwma},
    };
    for (const auto& [label, value] : fields) {
        dump += label;
        dump += *value;
    }
    dump += "' duration '";
    dump += std::to_string(duration);
    dump += "' warranty '";
    dump += std::to_string(warranty);
    dump += "' hwma '";
    dump += hwma;
    dump += "' wsu '";
    dump += wsu;
    dump += "' the features : \n";
    for (const HwmaFeature& feature : features_) feature.appendDump(dump);
}

}  // namespace rovezizi
