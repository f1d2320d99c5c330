#ifndef ROVEZIZI_RECORDS_PRODUCTRECORD_H
#define ROVEZIZI_RECORDS_PRODUCTRECORD_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/KindRecord.h"

namespace rovezizi {

// A product record (types 08, 25 and 26): a machine type and model with its
// features, a header of 15 characters and entries of 12 (feature code 7,
// quantity 5; the product table of RecordLayouts.h). The entry count
// follows from the text up to its first zero byte and is never stored; entry
// indexes count from 0.
class ProductRecord : public KindRecord {
public:
    static constexpr int kTypeCode = 8;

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
    std::string model() const;

    // The trimmed feature code and the quantity of the entry; both outputs
    // untouched and false when the entry does not exist.
    bool entryCodeAndQuantity(std::size_t index, std::string& code, std::uint32_t& quantity) const;

    // Appends a blank entry and sets its code and quantity.
    void addFeature(const std::string& code, std::uint32_t quantity);
};

}  // namespace rovezizi

#endif
