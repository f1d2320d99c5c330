#include "pricing/PricedProductText.h"

#include <charconv>
#include <cstring>
#include <utility>

#include "model/FeatureItems.h"
#include "model/ListField.h"
#include "model/QuotedList.h"
#include "money/MoneyAmount.h"
#include "records/FieldCodecs.h"

namespace rovezizi {
namespace {

// The head of a text record tagged "EMA" (columns 0-11): the type, the
// record length in columns 2-5 (written once the text is known), "001" and
// the tag.
constexpr std::string_view kRecordHead = "060000001EMA";
constexpr std::size_t kLengthColumn = 2;
constexpr std::size_t kLengthWidth = 4;

// A feature's text besides its name and price: "^feature=", two ";" and
// the quantity's digits at most.
constexpr std::string_view kFeatureHead = "^feature=";
constexpr std::size_t kQuantityDigits = 10;
constexpr std::size_t kFeatureTextRoom = kFeatureHead.size() + 2 + kQuantityDigits;

char* put(char* at, std::string_view text) {
    // An empty view may have no characters at all to copy from.
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// A feature as the item rule (takeFeatureItem) takes a machine entry's
// price into it: as the pricing library's answer.
struct Answered {
    PricedProductText::Feature& feature;
    std::uint32_t qty() const { return feature.qty(); }
    void setQty(std::uint32_t qty) { feature.setQty(qty); }
    void setHwma(std::string_view price) { feature.takeAnswer(price); }
};

}  // namespace

void PricedProductText::Feature::setHwma(std::string_view text) {
    keepPrice(text, isNormalAmount(text), normalizeAmount);
}

void PricedProductText::Feature::takeAnswer(std::string_view text) {
    answered_ = true;
    keepPrice(text, isNormalPriceAnswer(text), normalizePriceAnswer);
}

void PricedProductText::Feature::keepPrice(std::string_view text, bool normal,
                                           std::string (*normalize)(const std::string&)) {
    ownsHwma_ = !normal;
    if (ownsHwma_) {
        normalized_ = normalize(std::string(text));
    } else {
        given_ = text;
    }
}

void PricedProductText::read(std::string_view text) {
    product_ = HwmaProduct();
    features_.clear();
    byName_.clear();
    unquoted_.clear();
    if (product_.parseProductFields(text)) takeFeatureItems(*this, text, unquoted_);
    listedFeatures_ = features_.size();
}

void PricedProductText::setProductPrices(const std::string& hwma, const std::string& wsu) {
    product_.hwma = normalizePriceAnswer(hwma);
    product_.wsu = normalizePriceAnswer(wsu);
}

void PricedProductText::addFeaturePrices(const KeptMachine& machine, std::string_view prices,
                                         FeatureQuantities quantities) {
    const std::vector<KeptMachine::Entry>& entries = machine.entries();
    QuotedList tokens(prices, '!', unquoted_);
    std::string_view price;
    for (std::size_t j = 1; tokens.next(price); ++j) {
        if (price.empty() || j > entries.size()) continue;
        const KeptMachine::Entry& entry = entries[j - 1];
        Feature& feature = featureFor(entry.code);
        const bool listed = static_cast<std::size_t>(&feature - features_.data()) < listedFeatures_;
        if (quantities == FeatureQuantities::listedKept && listed) {
            // The listed quantity already holds the machine's; the price
            // is the first the machine's entries bring, as it was.
            if (!feature.answered()) feature.takeAnswer(price);
        } else {
            Answered answered{feature};
            takeFeatureItem(answered, entry.quantity, price);
        }
    }
}

PricedProductText::Feature& PricedProductText::featureFor(std::string_view name) {
    return featureNamed(features_, byName_, name);
}

std::string_view PricedProductText::record(const KeptMachine& machine) {
    std::string name = machine.machineType();
    name += '-';
    name += machine.model();
    product_.setName(std::move(name));
    // The product's own fields are written by the product (it has no
    // features here), the features after them as it writes its own.
    record_.assign(kRecordHead);
    record_ += product_.productText();
    // The features in one pass into room made for the longest they can be.
    std::size_t room = 1;
    for (const Feature& feature : features_) {
        room += kFeatureTextRoom + listFieldSize(feature.name()) + listFieldSize(feature.hwma());
    }
    const std::size_t start = record_.size();
    record_.resize(start + room);
    char* const begin = &record_[start];
    char* at = begin;
    for (const Feature& feature : features_) {
        at = put(at, kFeatureHead);
        at = putListField(at, feature.name());
        *at++ = ';';
        at = std::to_chars(at, at + kQuantityDigits, feature.qty()).ptr;
        *at++ = ';';
        at = putListField(at, feature.hwma());
    }
    if (!features_.empty()) *at++ = '^';
    record_.resize(start + static_cast<std::size_t>(at - begin));
    putNumber(static_cast<std::uint32_t>(record_.size()), &record_[kLengthColumn], kLengthWidth,
              '0');
    return record_;
}

}  // namespace rovezizi
