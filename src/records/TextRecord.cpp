#include "records/TextRecord.h"

#include <cstdint>

#include "records/FieldCodecs.h"
#include "records/RecordLayouts.h"
#include "records/TypedKindFields.h"

namespace rovezizi {

namespace {

constexpr const FieldLayout& kRecordLengthField = fieldIn(kTextFields, "record length");
constexpr const FieldLayout& kTextAt6Field = fieldIn(kTextFields, "text at 6");
constexpr const FieldLayout& kTagField = fieldIn(kTextFields, "tag");
constexpr const FieldLayout& kTextField = fieldIn(kTextFields, "text");

}  // namespace

TextRecord::TextRecord(const ConfigRecord& record) : KindRecord(kTextLayout, record) {}

TextRecord::TextRecord(const std::string& text, const std::string& tag) : KindRecord(kTextLayout) {
    const std::size_t length = kTextField.column + text.size();
    makeBlankOfKind(*this, kTextLayout, length);
    setNumberOf(kRecordLengthField, static_cast<std::uint32_t>(length));
    setTextOf(kTextAt6Field, "001");
    setTextOf(kTagField, tag);
    setTextOf(kTextField, text);
}

// Every job asks the tag and the text of every text record: they are read by
// their codecs directly.
std::string_view TextRecord::tagViewOf(const ConfigRecord& record) {
    return textView(record, kTagField.column, kTagField.width);
}
std::string_view TextRecord::contentViewOf(const ConfigRecord& record) {
    return rawTextView(record, kTextField.column, std::string::npos);
}

std::string TextRecord::tag() const {
    return std::string(tagViewOf(*this));
}

std::string TextRecord::content() const {
    return std::string(contentViewOf(*this));
}
}  // namespace rovezizi
