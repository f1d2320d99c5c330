#include "records/TextRecord.h"

#include <cstdint>

#include "records/FieldCodecs.h"
#include "records/RecordLayouts.h"

namespace rovezizi {

namespace {

// The text field called `name`.
const FieldLayout& field(const char* name) {
    return fieldOf(kTextLayout, name);
}

}  // namespace

TextRecord::TextRecord(const ConfigRecord& record) : KindRecord(kTextLayout, record) {}

TextRecord::TextRecord(const std::string& text, const std::string& tag) : KindRecord(kTextLayout) {
    const std::size_t length = field("text").column + text.size();
    makeBlankOfKind(*this, kTextLayout, length);
    writeNumber(*this, kTextLayout, field("record length"), static_cast<std::uint32_t>(length));
    writeText(*this, kTextLayout, field("text at 6"), "001");
    writeText(*this, kTextLayout, field("tag"), tag);
    writeText(*this, kTextLayout, field("text"), text);
}

// Every job asks the tag and the text of every text record: the fields are
// looked up once.
std::string_view TextRecord::tagViewOf(const ConfigRecord& record) {
    static const FieldLayout& tagField = field("tag");
    return textView(record, tagField.column, tagField.width);
}
std::string_view TextRecord::contentViewOf(const ConfigRecord& record) {
    static const FieldLayout& textField = field("text");
    return rawTextView(record, textField.column, std::string::npos);
}

std::string TextRecord::tag() const {
    return std::string(tagViewOf(*this));
}

std::string TextRecord::content() const {
    return std::string(contentViewOf(*this));
}
std::string_view TextRecord::contentView() const {
    return contentViewOf(*this);
}

}  // namespace rovezizi
