#ifndef ROVEZIZI_RECORDS_TEXTRECORD_H
#define ROVEZIZI_RECORDS_TEXTRECORD_H

#include <cstddef>
#include <string>
#include <string_view>

#include "records/KindRecord.h"

namespace rovezizi {

// A text record (type 06): the carrier of free text, such as the key-value
// texts of products. Columns 2-5 hold the total record length (zero-filled),
// 6-8 "001", 9-11 a tag ("EMA", "REP"), and the text runs from column 12 to
// the end of the record (the text table of RecordLayouts.h).
class TextRecord : public KindRecord {
public:
    static constexpr int kTypeCode = 6;

    // A type 06 record is copied whole, whatever its length; any other
    // record gives a blank of its length with its first 13 characters at most
    // (none past a zero byte) copied in, typed 06.
    explicit TextRecord(const ConfigRecord& record);

    // A record of 12 + text length characters: "06", that length, "001",
    // `tag`, then `text`.
    TextRecord(const std::string& text, const std::string& tag);

    // The tag and the text of `record` read in place, as tag() and
    // content() read them. For a record of type 06, which the conversion
    // copies unchanged, they are those of TextRecord(record), without the
    // copy.
    static std::string_view tagViewOf(const ConfigRecord& record);
    static std::string_view contentViewOf(const ConfigRecord& record);

    // The tag, trimmed.
    std::string tag() const;

    // The text from column 12 to the end of the record, not trimmed; empty
    // when the record ends before column 12.
    std::string content() const;
};

}  // namespace rovezizi

#endif
