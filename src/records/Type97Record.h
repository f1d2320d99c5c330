#ifndef ROVEZIZI_RECORDS_TYPE97RECORD_H
#define ROVEZIZI_RECORDS_TYPE97RECORD_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/ConfigRecord.h"

namespace rovezizi {

// A record of type 97 (34 characters at least); no job reads it. Columns
// 2-4 a number, 5 a code of "YNA ", 20-22 a width w, then a right-justified
// text of w characters from column 23 and the tail from column 23 + w. The
// width is read from the record each time.
class Type97Record : public ConfigRecord {
public:
    static constexpr int kTypeCode = 97;
    static constexpr std::size_t kMinimumLength = 34;
    static constexpr std::size_t kTextColumn = 23;

    // A type 97 record is copied whole; any other record gives a blank type
    // 97 record of its length, 34 at least, of width 11.
    explicit Type97Record(const ConfigRecord& record);

    // A record of 23 + `width` characters holding the fields, the tail set as
    // setTail does.
    Type97Record(std::uint32_t number, char codeAt5, std::uint32_t width, const std::string& text,
                 const std::string& tail);

    // Columns 2-4, blank for 0.
    std::uint32_t number() const;
    void setNumber(std::uint32_t value);

    // Gives true when the code was stored.
    char codeAt5() const;
    bool setCodeAt5(char code);

    // Columns 20-22; setting them moves the text's end and the tail's start.
    std::uint32_t width() const;
    void setWidth(std::uint32_t width);

    // The text of the record's width at column 23, trimmed.
    std::string rightText() const;
    void setRightText(const std::string& text);

    // The tail after the text, trimmed; the setter lengthens the record for a
    // longer text.
    std::string tail() const;
    void setTail(const std::string& text);
};

}  // namespace rovezizi

#endif
