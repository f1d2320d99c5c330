/*
 * Writes and reads type 06 records whose length follows their text. The static views locate a
 * field in the layout table and read it inside the record; the member getters go through them, so
 * both forms give the same result.
 */
#include "records/TextRecord.h"

#include <cstdint>

#include "records/FieldCodecs.h"
#include "records/RecordLayouts.h"

namespace rovezizi {

TextRecord::TextRecord(const ConfigRecord& record) : KindRecord(kTextLayout, record) {}

TextRecord::TextRecord(const std::string& text, const std::string& tag) : KindRecord(kTextLayout) {
    // The text is the last field, so its column plus its size is the whole length: "ABC" at column
    // 12 gives 15, also stored in the record.
    const std::size_t length = fieldOf(kTextLayout, "text").column + text.size();
    makeBlankOfKind(*this, kTextLayout, length);
    setNumberOf("record length", static_cast<std::uint32_t>(length));
    setTextOf("text at 6", "001");
    setTextOf("tag", tag);
    setTextOf("text", text);
}

// Every job asks the tag and the text of every text record: the fields are
// looked up once.
std::string_view TextRecord::tagViewOf(const ConfigRecord& record) {
    static const FieldLayout& tagField = fieldOf(kTextLayout, "tag");
    return textView(record, tagField.column, tagField.width);
}
std::string_view TextRecord::contentViewOf(const ConfigRecord& record) {
    static const FieldLayout& textField = fieldOf(kTextLayout, "text");
    // npos as the width makes the view run to the record's end.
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
