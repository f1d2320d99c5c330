/*
 * Reads a product from its text, writes it back and computes its totals. parseProductText takes
 * the fields under the key "product" first and then the feature items, which takeFeatureItems adds
 * by way of featureFor. Fields that are missing or empty leave the present values, which is how
 * the type model's defaults last. Both forms of hwmaTotal share hwmaTotalWith, so kept features
 * and FeatureSums follow one formula.
 */
#include "model/HwmaProduct.h"

#include <initializer_list>
#include <utility>

#include "model/FeatureItems.h"
#include "model/KeyValueText.h"
#include "model/ListField.h"
#include "model/QuotedList.h"
#include "model/TypeModel.h"
#include "money/NumberText.h"
#include "money/PriceValue.h"

namespace rovezizi {

namespace {

// Room that a product text and each of its feature texts usually take.
constexpr std::size_t kExpectedProductText = 96;
constexpr std::size_t kExpectedFeatureText = 32;

// Empty means not given, which is not the same as zero: with a warranty of 1, an empty token
// leaves 1 while "0" sets 0.
void setIfGiven(std::string& field, std::string_view token) {
    if (!token.empty()) field.assign(token.data(), token.size());
}

void setIfGiven(std::uint32_t& field, std::string_view token) {
    if (!token.empty()) field = unsignedValue(token);
}

}  // namespace

HwmaProduct::HwmaProduct(std::string name, std::string description, std::int32_t id)
    : HwmaItem(id, 1, std::move(name), std::move(description)) {
    // this-> is needed because the parameter of the same name hides the method, and its content
    // has been moved away.
    if (!this->name().empty()) applyTypeModelDefaults();
}

void HwmaProduct::applyTypeModelDefaults() {
    const TypeModel* defaults = findTypeModel(name());
    if (defaults == nullptr) return;
    // 0 and empty text count as not set, so a default never replaces a value that is already
    // there.
    if (warranty == 0) warranty = defaults->warrantyYears;
    if (baseHwma.empty()) baseHwma = defaults->baseHwma;
    if (hwmaFeature.empty()) hwmaFeature = defaults->serviceOffering;
}

HwmaFeature& HwmaProduct::featureFor(std::string_view name) {
    return featureNamed(features_, byName_, name);
}

void HwmaProduct::parseProductText(std::string_view text) {
    if (parseProductFields(text)) parseFeatures(text);
}

bool HwmaProduct::parseProductFields(std::string_view text) {
    std::string value;
    // Nothing has been changed yet at this point, so a text without the key leaves the product as
    // it was.
    if (!findValue(text, "product", value)) return false;
    // The list may give views into value and into these texts, so both are declared before it and
    // last until the final field is copied.
    UnquotedTexts unquoted;
    QuotedList fields(value, ';', unquoted);
    std::string_view field;
    if (!fields.next(field)) field = std::string_view();
    if (!field.empty()) {
        setName(std::string(field));
        // Must come before the other fields are read, so that these can override the defaults.
        // Applied last, it would turn a warranty given as "0" back into the default.
        applyTypeModelDefaults();
    }
    // The fields after the name, in the order of the product text.
    std::string* const texts[] = {&carriedField, &hwmaFeature, &hwmaHierarchy, &baseHwma};
    for (std::string* target : texts) {
        // A text that ends early simply leaves the remaining fields alone.
        if (fields.next(field)) setIfGiven(*target, field);
    }
    if (fields.next(field)) setIfGiven(warranty, field);
    if (fields.next(field)) setIfGiven(duration, field);
    std::string* const requests[] = {&desiredHwma, &desiredWsu, &hwma, &wsu};
    for (std::string* target : requests) {
        if (fields.next(field)) setIfGiven(*target, field);
    }
    return true;
}

std::string HwmaProduct::productText() const {
    // Appended in place: the add job writes one for every product it prices.
    std::string text;
    text.reserve(kExpectedProductText + features_.size() * kExpectedFeatureText);
    text += "product=";
    // The order of the fields here and below must stay that of parseProductFields, or a written
    // text would be read back into the wrong fields.
    for (const std::string* field :
         {&name(), &carriedField, &hwmaFeature, &hwmaHierarchy, &baseHwma}) {
        appendListField(text, *field);
        text += ';';
    }
    // Written directly, as digits cannot contain a separator that would need quoting.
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
    // Closes the last feature: two features give three "^" in all, and a product without features
    // gives none.
    if (!features_.empty()) text += '^';
    return text;
}

std::size_t HwmaProduct::parseFeatures(std::string_view text) {
    // Room for every feature the text can add, at once.
    reserveFeatures(featureItemsAtMost(text));
    // The features copy their names and prices.
    UnquotedTexts unquoted;
    return takeFeatureItems(*this, text, unquoted);
}

double HwmaProduct::hwmaTotal() const {
    return hwmaTotalWith([this](std::uint32_t years) {
        double featureTotal = 0.0;
        // Summed on their own, in stored order, before the product's price is added. FeatureSums
        // does the same, and another order could change the last bits of the total.
        for (const HwmaFeature& feature : features_) featureTotal += feature.hwmaTotal(years);
        return featureTotal;
    });
}

double HwmaProduct::hwmaTotal(const FeatureSums& features) const {
    return hwmaTotalWith([&features](std::uint32_t years) { return features.hwmaTotal(years); });
}

// Defined here and not in a header, which works as long as it is called from this file alone.
// featureTotal is asked only when at least one year is left.
template <class FeatureTotal>
double HwmaProduct::hwmaTotalWith(FeatureTotal featureTotal) const {
    // The unsigned difference wraps when the warranty is the longer one, and the cast makes it
    // negative: duration 1 and warranty 3 give 4294967294, read as -2, so the total is 0.0.
    const std::int32_t years = static_cast<std::int32_t>(duration - warranty);
    if (years <= 0) return 0.0;
    return priceValue(hwma) * years + featureTotal(static_cast<std::uint32_t>(years));
}

double HwmaProduct::wsuTotal() const {
    return priceValue(wsu) * warranty;
}

void HwmaProduct::appendDump(std::string& dump) const {
    // Taking the address of name() works because it returns a reference to the stored string.
    // carriedField is not listed, so the dump does not show it.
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
