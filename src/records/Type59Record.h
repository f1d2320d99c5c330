#ifndef ROVEZIZI_RECORDS_TYPE59RECORD_H
#define ROVEZIZI_RECORDS_TYPE59RECORD_H

#include <cstddef>

#include "records/ConfigRecord.h"

namespace rovezizi {

// A record of type 59 (49 characters); no job reads it and the record layer
// knows none of its fields.
class Type59Record : public ConfigRecord {
public:
    static constexpr int kTypeCode = 59;
    static constexpr std::size_t kLength = 49;

    // A type 59 record is copied whole; any other record gives a blank type
    // 59 record.
    explicit Type59Record(const ConfigRecord& record);
};

}  // namespace rovezizi

#endif
