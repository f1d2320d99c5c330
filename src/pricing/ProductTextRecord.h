#ifndef ROVEZIZI_PRICING_PRODUCTTEXTRECORD_H
#define ROVEZIZI_PRICING_PRODUCTTEXTRECORD_H

#include "records/ConfigRecord.h"

namespace rovezizi {

// True when `record`, a record of type 06, is a product text record: its
// tag is "EMA" exactly and its text has an item with the key "product" (as
// findValue finds it). Reads the record in place; the add job and the
// eligibility check ask it of every type 06 record.
bool isProductTextRecord(const ConfigRecord& record);

}  // namespace rovezizi

#endif
