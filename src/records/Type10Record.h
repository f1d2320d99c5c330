#ifndef ROVEZIZI_RECORDS_TYPE10RECORD_H
#define ROVEZIZI_RECORDS_TYPE10RECORD_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/ConfigRecord.h"

namespace rovezizi {

// A record of type 10 (85 characters); no job reads it, and it is built
// from values only. Columns 2-4 a number, 5-44 a text.
class Type10Record : public ConfigRecord {
public:
    static constexpr int kTypeCode = 10;
    static constexpr std::size_t kLength = 85;

    Type10Record(std::uint32_t number, const std::string& text);

    // Columns 2-4, blank for 0.
    std::uint32_t number() const;
    void setNumber(std::uint32_t value);

    // Columns 5-44 as they stand, not trimmed.
    std::string textAt5() const;
    void setTextAt5(const std::string& text);
};

}  // namespace rovezizi

#endif
