#ifndef ROVEZIZI_RECORDS_PRODUCTRECORD_H
#define ROVEZIZI_RECORDS_PRODUCTRECORD_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/FeatureEntryRecord.h"

namespace rovezizi {

// A product record (types 08, 25 and 26): a machine type and model with its
// features. Header of 15 characters: 2-5 machine type, 6 unused, 7-9 model,
// 10-14 a number; then entries of 12 characters (feature code 7, quantity
// 5).
class ProductRecord : public FeatureEntryRecord<15, 12> {
public:
    static constexpr int kTypeCode = 8;
    static constexpr std::size_t kHeaderLength = 15;

    // A record of type 08, 25 or 26 is copied whole, keeping its code; any
    // other record gives a blank type 08 record with room for as many
    // entries as it holds.
    explicit ProductRecord(const ConfigRecord& record);

    // `line` cut or filled with spaces to the header and the whole entries it
    // holds; the line's own type code stays.
    explicit ProductRecord(const std::string& line);

    // A 15-character record without entries, typed `typeCode`.
    explicit ProductRecord(int typeCode);
    ProductRecord(int typeCode, const std::string& machineType, const std::string& model,
                  std::uint32_t number);

    // Trimmed texts.
    std::string machineType() const;
    void setMachineType(const std::string& type);
    std::string model() const;
    void setModel(const std::string& model);

    // Columns 10-14.
    std::uint32_t number() const;
    void setNumber(std::uint32_t value);
};

}  // namespace rovezizi

#endif
