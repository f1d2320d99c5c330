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

// The most a feature's text takes besides its name and price: "^feature=",
// two quotes around each of the two, two ";" and the quantity's digits.
constexpr std::string_view kFeatureHead = "^feature=";
constexpr std::size_t kQuantityDigits = 10;
constexpr std::size_t kFeatureTextRoom = kFeatureHead.size() + 4 + 2 + kQuantityDigits;

char* put(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// Writes `value` as appendListField appends it.
char* putListField(char* at, std::string_view value) {
    if (!isQuotedInList(value)) return put(at, value);
    *at++ = '"';
    at = put(at, value);
    *at++ = '"';
    return at;
}

}  // namespace

void PricedProductText::Feature::setHwma(std::string_view text) {
    ownsHwma_ = !isNormalAmount(text);
    if (ownsHwma_) {
        normalized_ = normalizeAmount(std::string(text));
    } else {
        given_ = text;
    }
}

void PricedProductText::read(std::string_view text) {
    product_ = HwmaProduct();
    features_.clear();
    byName_.clear();
    if (product_.parseProductFields(text)) takeFeatureItems(*this, text);
}

void PricedProductText::setProductPrices(const std::string& hwma, const std::string& wsu) {
    product_.hwma = normalizeAmount(hwma);
    product_.wsu = normalizeAmount(wsu);
}

void PricedProductText::addFeaturePrices(const KeptMachine& machine, std::string_view prices) {
    const std::vector<KeptMachine::Entry>& entries = machine.entries();
    QuotedList tokens(prices, '!');
    std::string_view price;
    for (std::size_t j = 1; tokens.next(price); ++j) {
        if (price.empty() || j > entries.size()) continue;
        const KeptMachine::Entry& entry = entries[j - 1];
        takeFeatureItem(featureFor(entry.code), entry.quantity, price);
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
        room += kFeatureTextRoom + feature.name().size() + feature.hwma().size();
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
