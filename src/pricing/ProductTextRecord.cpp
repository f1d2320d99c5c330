/*
 * Checks the tag first, so the text of a record with another tag is never searched.
 */
#include "pricing/ProductTextRecord.h"

#include "model/KeyValueText.h"
#include "records/TextRecord.h"

namespace rovezizi {

bool isProductTextRecord(const ConfigRecord& record) {
    return TextRecord::tagViewOf(record) == "EMA" &&
           holdsKeyValue(TextRecord::contentViewOf(record), "product");
}

}  // namespace rovezizi
