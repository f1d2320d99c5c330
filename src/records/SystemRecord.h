#ifndef ROVEZIZI_RECORDS_SYSTEMRECORD_H
#define ROVEZIZI_RECORDS_SYSTEMRECORD_H

#include <cstddef>
#include <string>

#include "records/KindRecord.h"

namespace rovezizi {

// A system record (type 07, 85 characters): opens a system of the
// configuration. Its description (5-44) and its type and model (53-59 read
// as one field) name the system; the other fields are reached by name (the
// system table of RecordLayouts.h).
class SystemRecord : public KindRecord {
public:
    static constexpr int kTypeCode = 7;
    static constexpr std::size_t kLength = 85;

    // A type 07 record is copied whole, whatever its length; any other
    // record gives a blank system record.
    explicit SystemRecord(const ConfigRecord& record);

    SystemRecord(const std::string& description, const std::string& machineType,
                 const std::string& model, const std::string& textAt60);

    // Trimmed texts.
    std::string description() const;
    // Columns 53-59 as one field: the name of the system.
    std::string typeAndModel() const;
};

}  // namespace rovezizi

#endif
