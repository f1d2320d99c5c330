/*
 * Turns a record into one of type 59, either by copying it or as a blank typed afterwards.
 */
#include "records/Type59Record.h"

namespace rovezizi {

Type59Record::Type59Record(const ConfigRecord& record) {
    if (!convertFrom(record, record.typeCode() == kTypeCode, kLength)) {
        setTypeCode(kTypeCode);
    }
}

}  // namespace rovezizi
