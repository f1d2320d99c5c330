#include "records/HeaderRecord.h"

#include "records/RecordLayouts.h"
#include "records/TypedKindFields.h"

namespace rovezizi {

namespace {

constexpr const FieldLayout& kNumberField = fieldIn(kHeaderFields, "number");
constexpr const FieldLayout& kHeaderTextField = fieldIn(kHeaderFields, "header text");
constexpr const FieldLayout& kCodeAt165Field = fieldIn(kHeaderFields, "code at 165");
constexpr const FieldLayout& kCodeAt166Field = fieldIn(kHeaderFields, "code at 166");
constexpr const FieldLayout& kCodeAt39Field = fieldIn(kHeaderFields, "code at 39");
constexpr const FieldLayout& kDigitAt38Field = fieldIn(kHeaderFields, "digit at 38");
constexpr const FieldLayout& kPbCodeField = fieldIn(kHeaderFields, "PB code");
constexpr const FieldLayout& kCountryField = fieldIn(kHeaderFields, "country");
constexpr const FieldLayout& kLanguageField = fieldIn(kHeaderFields, "language");

}  // namespace

HeaderRecord::HeaderRecord(const ConfigRecord& record) : KindRecord(kHeaderLayout, record) {}

HeaderRecord::HeaderRecord(const std::string& line) : KindRecord(kHeaderLayout) {
    kindFromLine(*this, line, kHeaderLayout);
}

HeaderRecord::HeaderRecord(std::uint32_t number, const std::string& headerText)
    : KindRecord(kHeaderLayout) {
    makeBlankOfKind(*this, kHeaderLayout, kLength);
    setNumberOf(kNumberField, number);
    setTextOf(kHeaderTextField, headerText);
    setCharacterOf(kCodeAt165Field, '0');
    setCharacterOf(kCodeAt166Field, '0');
    setCharacterOf(kCodeAt39Field, '1');
    setNumberOf(kDigitAt38Field, 0);
}

std::string HeaderRecord::pbCode() const {
    return textOf(kPbCodeField);
}
std::string HeaderRecord::countryCode() const {
    return textOf(kCountryField);
}
std::string HeaderRecord::languageCode() const {
    return textOf(kLanguageField);
}

}  // namespace rovezizi
