/*
 * Turns the record sequence into numbered systems, so that each record reaches the configuration
 * with the number of the system it follows.
 */
#include "model/PricedRecordModel.h"

#include "model/GroupQuantity.h"
#include "records/SystemRecord.h"
#include "records/TextRecord.h"

namespace rovezizi {

void PricedRecordModel::add(const ConfigRecord& record) {
    const int type = record.typeCode();
    if (type == TextRecord::kTypeCode && system_ != 0) {
        // Looked at in place: most text records of a system are no group text.
        if (TextRecord::tagViewOf(record) == "REP") {
            const std::string group(TextRecord::contentViewOf(record));
            HwmaSystem& owner = config_.systemFor(system_);
            // A repeated group text makes insert report false, and that system gets quantity 0.
            owner.setQty(groupTextsSeen_.insert(group).second ? groupQuantity(group) : 0);
            owner.setGroupText(group);
        }
    } else if (type == SystemRecord::kTypeCode) {
        // Must come before the number moves on, or the handler would get the wrong system.
        finish();
        ++system_;
    }
    config_.addRecord(record, system_, detail_);
}

void PricedRecordModel::finish() {
    if (onSystemRead_ != nullptr && system_ != 0) (*onSystemRead_)(config_.systemFor(system_));
}

}  // namespace rovezizi
