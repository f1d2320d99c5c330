#include "model/HwmaProduct.h"

#include <initializer_list>
#include <utility>

#include "model/KeyValueText.h"
#include "model/ListField.h"
#include "model/NumberText.h"
#include "model/PriceValue.h"
#include "model/TypeModel.h"
#include "records/PemxToken.h"

namespace rovezizi {

namespace {

// Room that a product text and each of its feature texts usually take.
constexpr std::size_t kExpectedProductText = 96;
constexpr std::size_t kExpectedFeatureText = 32;

// Product and feature values are lists at ";" and feature items lists at
// "^", both quoted with double quotes.
PemxToken listOf(std::string_view text, const char* delimiter) {
    return PemxToken(std::string(text), delimiter, "\"", "\"", QuoteOpening::atValueStart);
}

void setIfGiven(std::string& field, const std::string& token) {
    if (!token.empty()) field = token;
}

void setIfGiven(std::uint32_t& field, const std::string& token) {
    if (!token.empty()) field = unsignedValue(token);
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

HwmaFeature& HwmaProduct::featureFor(const std::string& name) {
    // A few features are found faster by their names than by hashing; the
    // index is built once there are more.
    if (featureByName_.empty()) {
        for (const auto& feature : features_) {
            if (feature->name() == name) return *feature;
        }
    } else if (const auto found = featureByName_.find(name); found != featureByName_.end()) {
        return *found->second;
    }
    features_.push_back(std::make_unique<HwmaFeature>(name));
    HwmaFeature& feature = *features_.back();
    if (!featureByName_.empty()) {
        featureByName_.emplace(name, &feature);
    } else if (features_.size() > kUnindexedFeatures) {
        for (const auto& each : features_) featureByName_.emplace(each->name(), each.get());
    }
    return feature;
}

void HwmaProduct::parseProductText(std::string_view text) {
    std::string value;
    if (!findValue(text, "product", value)) return;
    const PemxToken fields = listOf(value, ";");
    if (!fields.token(1).empty()) {
        setName(fields.token(1));
        applyTypeModelDefaults();
    }
    setIfGiven(carriedField, fields.token(2));
    setIfGiven(hwmaFeature, fields.token(3));
    setIfGiven(hwmaHierarchy, fields.token(4));
    setIfGiven(baseHwma, fields.token(5));
    setIfGiven(warranty, fields.token(6));
    setIfGiven(duration, fields.token(7));
    setIfGiven(desiredHwma, fields.token(8));
    setIfGiven(desiredWsu, fields.token(9));
    setIfGiven(hwma, fields.token(10));
    setIfGiven(wsu, fields.token(11));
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
    for (const auto& feature : features_) {
        text += '^';
        feature->appendFeatureText(text);
    }
    if (!features_.empty()) text += '^';
    return text;
}

std::size_t HwmaProduct::parseFeatures(std::string_view text) {
    const PemxToken items = listOf(text, "^");
    std::size_t count = 0;
    std::string value;
    for (std::size_t position = 1; position <= items.count(); ++position) {
        if (!valueAfterKey(items.token(position), "feature", value)) continue;
        const PemxToken fields = listOf(value, ";");
        HwmaFeature& feature = featureFor(fields.token(1));
        const std::uint32_t quantity = unsignedValue(fields.token(2));
        if (feature.qty() != 0) {
            feature.setQty(feature.qty() + quantity);
        } else {
            feature.setHwma(fields.token(3));
            feature.setQty(quantity);
        }
        ++count;
    }
    return count;
}

double HwmaProduct::hwmaTotal() const {
    const std::int32_t years = static_cast<std::int32_t>(duration - warranty);
    if (years <= 0) return 0.0;
    double featureTotal = 0.0;
    for (const auto& feature : features_) {
        featureTotal += feature->hwmaTotal(static_cast<std::uint32_t>(years));
    }
    return priceValue(hwma) * years + featureTotal;
}

double HwmaProduct::wsuTotal() const {
    return priceValue(wsu) * warranty;
}

void HwmaProduct::appendDump(std::string& dump) const {
    dump += "   Product:  '" + name() + "' hwma feature '" + hwmaFeature + "' hwma hierarchy '" +
            hwmaHierarchy + "' req. hwma '" + desiredHwma + "' req. wsu '" + desiredWsu +
            "' base hwma '" + baseHwma + "' duration '" + std::to_string(duration) +
            "' warranty '" + std::to_string(warranty) + "' hwma '" + hwma + "' wsu '" + wsu +
            "' the features : \n";
    for (const auto& feature : features_) feature->appendDump(dump);
}

}  // namespace rovezizi
