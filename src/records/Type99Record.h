#ifndef ROVEZIZI_RECORDS_TYPE99RECORD_H
#define ROVEZIZI_RECORDS_TYPE99RECORD_H

#include "records/FixedNumberRecord.h"

namespace rovezizi {

// A record of type 99 (12 characters) holding a number at columns 2-11; no
// job reads it.
class Type99Record : public FixedNumberRecord<99, 12, 10> {
public:
    using FixedNumberRecord::FixedNumberRecord;
};

}  // namespace rovezizi

#endif
