#include "records/TextRecord.h"

#include <cstdint>

#include "records/FieldCodecs.h"
#include "records/RecordLayouts.h"

namespace rovezizi {

TextRecord::TextRecord(const ConfigRecord& record) : KindRecord(kTextLayout, record) {}

TextRecord::TextRecord(const std::string& text, const std::string& tag) : KindRecord(kTextLayout) {
    const std::size_t length = textFields::content.column + text.size();
    makeBlankOfKind(*this, kTextLayout, length);
    writeNumber(*this, kTextLayout, textFields::recordLength, static_cast<std::uint32_t>(length));
    writeText(*this, kTextLayout, textFields::textAt6, "001");
    writeText(*this, kTextLayout, textFields::tag, tag);
    writeText(*this, kTextLayout, textFields::content, text);
}

std::string_view TextRecord::tagViewOf(const ConfigRecord& record) {
    return textView(record, textFields::tag.column, textFields::tag.width);
}
std::string_view TextRecord::contentViewOf(const ConfigRecord& record) {
    return rawTextView(record, textFields::content.column, std::string::npos);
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
