#include "model/PricedConfigurationReader.h"

#include <string>
#include <unordered_set>

#include "job/ReadingStep.h"
#include "log/DiagnosticLog.h"
#include "model/GroupQuantity.h"
#include "records/ConfigRecord.h"
#include "records/TextRecord.h"

namespace rovezizi {

namespace {

bool readSystems(JobState& job, HwmaConfig& config, const char* fileName, ProductDetail detail,
                 const SystemReadHandler* onSystemRead) {
    config.clear();
    std::ifstream input;
    if (!beginReading(job, fileName, input)) return false;
    if (loggingOn()) detail = ProductDetail::whole;

    std::int32_t system = 0;
    // A group text met again belongs to a copy already counted.
    std::unordered_set<std::string> groupTextsSeen;
    ConfigRecord record;
    // The record is read before the pending error is looked at: after a bad
    // header the reading counts one further record and then stops.
    while (job.readRecord(input, record) && !job.hasError()) {
        const int type = record.typeCode();
        if (job.recsIn == 1 && type != 0) {
            job.reportBadHeader(fileName);
            continue;
        }
        if (type == 6 && system != 0) {
            const TextRecord text(record);
            if (text.tag() == "REP") {
                const std::string group = text.content();
                HwmaSystem& owner = config.systemFor(system);
                owner.setQty(groupTextsSeen.insert(group).second ? groupQuantity(group) : 0);
                owner.setGroupText(group);
            }
        } else if (type == 7) {
            if (onSystemRead != nullptr && system != 0) (*onSystemRead)(config.systemFor(system));
            ++system;
        }
        config.addRecord(record, system, detail);
    }
    if (!job.hasError()) job.checkReadComplete(input, fileName);
    if (onSystemRead != nullptr && system != 0 && !job.hasError()) {
        (*onSystemRead)(config.systemFor(system));
    }
    return !job.hasError();
}

}  // namespace

bool readPricedConfiguration(JobState& job, HwmaConfig& config, const char* fileName,
                             ProductDetail detail) {
    return readSystems(job, config, fileName, detail, nullptr);
}

bool readPricedConfiguration(JobState& job, HwmaConfig& config, const char* fileName,
                             const SystemReadHandler& onSystemRead) {
    return readSystems(job, config, fileName, ProductDetail::whole, &onSystemRead);
}

}  // namespace rovezizi
