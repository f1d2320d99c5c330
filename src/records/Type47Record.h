#ifndef ROVEZIZI_RECORDS_TYPE47RECORD_H
#define ROVEZIZI_RECORDS_TYPE47RECORD_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/FeatureEntryRecord.h"

namespace rovezizi {

// A feature list record of types 47, 48 and 49; no job reads it. Header of
// 14 characters: 2-5 machine type, 6-8 model, 9-13 a number; then entries of
// 12 characters (feature code 7, quantity 5).
class Type47Record : public FeatureEntryRecord<14, 12> {
public:
    static constexpr int kTypeCode = 47;
    static constexpr std::size_t kHeaderLength = 14;

    // A record of type 47, 48 or 49 is copied whole, keeping its code; any
    // other record gives a blank type 47 record with room for as many
    // entries as it holds.
    explicit Type47Record(const ConfigRecord& record);

    // `line` cut or filled to the header and the whole entries it holds; the
    // line's own type code stays.
    explicit Type47Record(const std::string& line);

    // A 14-character record without entries, typed `typeCode`.
    Type47Record(int typeCode, const std::string& machineType, const std::string& model,
                 std::uint32_t number);

    std::string machineType() const;
    void setMachineType(const std::string& type);
    std::string model() const;
    void setModel(const std::string& model);
    std::uint32_t number() const;
    void setNumber(std::uint32_t value);
};

}  // namespace rovezizi

#endif
