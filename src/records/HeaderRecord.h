#ifndef ROVEZIZI_RECORDS_HEADERRECORD_H
#define ROVEZIZI_RECORDS_HEADERRECORD_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/ConfigRecord.h"

namespace rovezizi {

// The header record (type 00, 311 characters), the first record of every
// configuration report file. It carries the order's country, language and PB
// code, which the price lookups need.
//
// Columns: 2-3 number; 4-11 first date; 12-19 PB code; 20-31, 32-33, 34-36
// texts; 38 digit; 39 code " 012"; 40 digit; 41-80 header text; 92 digit;
// 93-100 second date; 123-131, 132-139 texts; 140-141 country code; 142-143
// language code; 165 and 166 codes " 0".
class HeaderRecord : public ConfigRecord {
public:
    static constexpr int kTypeCode = 0;
    static constexpr std::size_t kLength = 311;

    // A type 00 record is copied cut or filled with spaces to 311
    // characters; any other record gives a blank header.
    explicit HeaderRecord(const ConfigRecord& record);

    // `line` cut or filled with spaces to 311 characters, typed 00.
    explicit HeaderRecord(const std::string& line);

    // A blank header with `number` and `headerText`, '0' at 38, '1' at 39 and
    // '0' at 165 and 166.
    HeaderRecord(std::uint32_t number, const std::string& headerText);

    std::uint32_t number() const;
    void setNumber(std::uint32_t value);

    // Dates as yyyymmdd (see dateField).
    std::uint32_t firstDate() const;
    void setFirstDate(std::uint32_t yyyymmdd);
    std::uint32_t secondDate() const;
    void setSecondDate(std::uint32_t yyyymmdd);

    // Trimmed texts.
    std::string pbCode() const;
    void setPbCode(const std::string& code);
    std::string textAt20() const;
    void setTextAt20(const std::string& text);
    std::string textAt32() const;
    void setTextAt32(const std::string& text);
    std::string textAt34() const;
    void setTextAt34(const std::string& text);
    std::string headerText() const;
    void setHeaderText(const std::string& text);
    std::string textAt123() const;
    void setTextAt123(const std::string& text);
    std::string textAt132() const;
    void setTextAt132(const std::string& text);
    std::string countryCode() const;
    void setCountryCode(const std::string& code);
    // Read as the three columns 142-144, written as the two columns 142-143.
    std::string languageCode() const;
    void setLanguageCode(const std::string& code);

    // Column 38: written '0'-'9'; reads 1 for '1', 2 for '2', else 0.
    int digitAt38() const;
    void setDigitAt38(int value);
    // Column 40: 0 writes a space, 1-9 '1'-'9'; reads a space as 0, '1' as 1,
    // '2' as 2, anything else as 3.
    int digitAt40() const;
    void setDigitAt40(int value);
    // Column 92: 0 writes a space, 1-9 '1'-'9'; reads '1'-'4' as 1-4, else 0.
    int digitAt92() const;
    void setDigitAt92(int value);

    // Validated codes; each setter gives true when the code was stored.
    char codeAt39() const;
    bool setCodeAt39(char code);
    char codeAt165() const;
    bool setCodeAt165(char code);
    char codeAt166() const;
    bool setCodeAt166(char code);
};

}  // namespace rovezizi

#endif
