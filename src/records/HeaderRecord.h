#ifndef ROVEZIZI_RECORDS_HEADERRECORD_H
#define ROVEZIZI_RECORDS_HEADERRECORD_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/KindRecord.h"

namespace rovezizi {

// The header record (type 00, 311 characters), the first record of every
// configuration report file. It carries the order's country, language and PB
// code, which the price lookups need; its other fields are reached by name
// (the header table of RecordLayouts.h).
class HeaderRecord : public KindRecord {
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

    // Trimmed texts: the PB code (12-19), the country code (140-141) and the
    // language code, read as the three columns 142-144.
    std::string pbCode() const;
    std::string countryCode() const;
    std::string languageCode() const;
};

}  // namespace rovezizi

#endif
