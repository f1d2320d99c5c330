#ifndef ROVEZIZI_RECORDS_DESCRIPTIONRECORD_H
#define ROVEZIZI_RECORDS_DESCRIPTIONRECORD_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/ConfigRecord.h"

namespace rovezizi {

// A description record (type 05, 76 characters): digits at columns 11 and
// 12, a number at 13-15 and a description of 60 characters from column 16
// that may also run on as a longer tail.
class DescriptionRecord : public ConfigRecord {
public:
    static constexpr int kTypeCode = 5;
    static constexpr std::size_t kLength = 76;

    // A type 05 record is copied whole; any other record gives a blank of
    // its length with its first 76 characters at most (none past a zero
    // byte) copied in, typed 05.
    explicit DescriptionRecord(const ConfigRecord& record);

    // A 76-character record with the description set as setDescription does
    // and the number at 13-15. The digits at 11 and 12 come as values (see
    // setDigitAt11, setDigitAt12) or as the characters to store.
    DescriptionRecord(const std::string& description, bool fixedLength, bool mark,
                      std::uint32_t number);
    DescriptionRecord(const std::string& description, bool fixedLength, bool mark,
                      std::uint32_t number, int digit11, int digit12);
    DescriptionRecord(const std::string& description, bool fixedLength, bool mark,
                      std::uint32_t number, char character11, char character12);

    // Column 11: '0' + value for 0-9; reads '0'-'9' back, anything else 0.
    int digitAt11() const;
    void setDigitAt11(int value);
    // Column 12: as column 11, but 4 is written 'P' and 5 'U' (and read
    // back so).
    int digitAt12() const;
    void setDigitAt12(int value);

    // Columns 13-15, blank for 0.
    std::uint32_t numberAt13() const;
    void setNumberAt13(std::uint32_t value);

    // The description from column 16 to the end of the record, trimmed.
    std::string description() const;
    // With `fixedLength` the description fills columns 16-75; otherwise it is
    // a tail that lengthens the record when needed. With `mark`, a text cut
    // after 60 characters that had more than spaces beyond them ends in "..".
    void setDescription(const std::string& text, bool fixedLength, bool mark);
};

}  // namespace rovezizi

#endif
