#ifndef ROVEZIZI_RECORDS_FIXEDNUMBERRECORD_H
#define ROVEZIZI_RECORDS_FIXEDNUMBERRECORD_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/ConfigRecord.h"

namespace rovezizi {

// The common part of the short fixed-length kinds that hold one number: a
// record of `Length` characters, type `Code`, with a number of `Width`
// digits at column 2. Instantiated for the kinds only (FixedNumberRecord.cpp).
template <int Code, std::size_t Length, std::size_t Width>
class FixedNumberRecord : public ConfigRecord {
public:
    static constexpr int kTypeCode = Code;
    static constexpr std::size_t kLength = Length;

    // A record of type `Code` and exactly `Length` characters is copied; any
    // other record gives a blank record of the kind.
    explicit FixedNumberRecord(const ConfigRecord& record);

    // `line` cut or filled with spaces to `Length` characters, typed `Code`.
    explicit FixedNumberRecord(const std::string& line);

    explicit FixedNumberRecord(std::uint32_t number);

    std::uint32_t number() const;
    void setNumber(std::uint32_t value);
};

}  // namespace rovezizi

#endif
