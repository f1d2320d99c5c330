#ifndef ROVEZIZI_RECORDS_TYPE98RECORD_H
#define ROVEZIZI_RECORDS_TYPE98RECORD_H

#include "records/FixedNumberRecord.h"

namespace rovezizi {

// A record of type 98 (7 characters) holding a number at columns 2-6; no job
// reads it.
class Type98Record : public FixedNumberRecord<98, 7, 5> {
public:
    using FixedNumberRecord::FixedNumberRecord;
};

}  // namespace rovezizi

#endif
