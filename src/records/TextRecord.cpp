#include "records/TextRecord.h"

#include <algorithm>
#include <cstring>

#include "records/FieldCodecs.h"

namespace rovezizi {

namespace {

constexpr std::size_t kKeptPrefix = 13;

}  // namespace

TextRecord::TextRecord(const ConfigRecord& record) {
    if (!convertFrom(record, record.typeCode() == kTypeCode, record.length())) {
        std::memcpy(mutableText(), record.text(), std::min(record.visibleLength(), kKeptPrefix));
        setTypeCode(kTypeCode);
    }
}

TextRecord::TextRecord(const std::string& text, const std::string& tag) {
    const std::size_t length = kTextColumn + text.size();
    makeBlankOfType(length, kTypeCode);
    setRecordLength(static_cast<std::uint32_t>(length));
    setLeftField(*this, 6, 3, "001");
    setTag(tag);
    setLeftField(*this, kTextColumn, text.size(), text);
}

std::uint32_t TextRecord::recordLength() const {
    return numberField(*this, 2, 4);
}
void TextRecord::setRecordLength(std::uint32_t length) {
    setNumberField(*this, 2, 4, length, '0');
}

std::string_view TextRecord::tagViewOf(const ConfigRecord& record) {
    return textView(record, 9, 3);
}
std::string_view TextRecord::contentViewOf(const ConfigRecord& record) {
    return rawTextView(record, kTextColumn, std::string::npos);
}

std::string TextRecord::tag() const {
    return std::string(tagViewOf(*this));
}
void TextRecord::setTag(const std::string& tag) {
    setLeftField(*this, 9, 3, tag);
}

std::string TextRecord::content() const {
    return rawTextField(*this, kTextColumn, std::string::npos);
}
std::string_view TextRecord::contentView() const {
    return contentViewOf(*this);
}
void TextRecord::setContent(const std::string& text) {
    setTailField(*this, kTextColumn, text);
}

}  // namespace rovezizi
