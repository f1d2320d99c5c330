#ifndef ROVEZIZI_RECORDS_TYPE78RECORD_H
#define ROVEZIZI_RECORDS_TYPE78RECORD_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/ConfigRecord.h"

namespace rovezizi {

// A record of type 78; no job reads it. Header of 19 characters: 2 and 3
// digits, 4-7 and 8-10 texts, 11-15 a number, 16-18 the entry text width w;
// then entries of w + 5 characters: a text of w and a number of 5. The
// record keeps w as read from columns 16-18 when it was converted, built or
// given a new width. Entry indexes count from 0; an operation on an entry
// that does not exist changes nothing and gives false.
class Type78Record : public ConfigRecord {
public:
    static constexpr int kTypeCode = 78;
    static constexpr std::size_t kHeaderLength = 19;

    // A type 78 record is copied whole; any other record gives a blank type
    // 78 record of width 11, '1' at columns 2 and 3, with room for as many
    // entries of that width as it holds.
    explicit Type78Record(const ConfigRecord& record);

    // `line` cut or filled to the header and the whole entries it holds at
    // its own width, typed 78.
    explicit Type78Record(const std::string& line);

    // A 19-character record without entries.
    Type78Record(int digitAt2, int digitAt3, const std::string& textAt4, const std::string& textAt8,
                 std::uint32_t number, std::uint32_t entryWidth);

    // Column 2, an enumerated digit.
    bool isDigitAt2One() const;
    bool isDigitAt2Two() const;
    void setDigitAt2(int value);

    // Column 3: reads 1 for '1', 2 for anything else; written as an
    // enumerated digit.
    int digitAt3() const;
    void setDigitAt3(int value);

    std::string textAt4() const;
    void setTextAt4(const std::string& text);
    std::string textAt8() const;
    void setTextAt8(const std::string& text);

    // Columns 11-15.
    std::uint32_t number() const;
    void setNumber(std::uint32_t value);

    // The entry text width kept with the record.
    std::uint32_t entryWidth() const { return entryWidth_; }
    // Writes columns 16-18 and keeps the width they then hold.
    void setEntryWidth(std::uint32_t width);

    std::size_t entryCount() const;
    bool entryText(std::size_t index, std::string& text) const;
    bool entryNumber(std::size_t index, std::uint32_t& value) const;
    bool setEntry(std::size_t index, const std::string& text, std::uint32_t value);
    bool setEntryText(std::size_t index, const std::string& text);
    bool setEntryNumber(std::size_t index, std::uint32_t value);

    // Appends an entry holding `text` and `value`.
    void addEntry(const std::string& text, std::uint32_t value);

private:
    void readEntryWidth();

    std::uint32_t entryWidth_ = 0;
};

}  // namespace rovezizi

#endif
