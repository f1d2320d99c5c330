#include "model/PricedConfigurationReader.h"

#include <string_view>

#include "job/ReadingStep.h"
#include "model/PricedCopyTee.h"
#include "model/PricedRecordModel.h"
#include "records/BlockLineReader.h"
#include "records/ConfigRecord.h"
#include "records/HeaderRecord.h"

namespace rovezizi {

namespace {

bool readSystems(JobState& job, HwmaConfig& config, const char* fileName, ProductDetail detail,
                 const SystemReadHandler* onSystemRead) {
    config.clear();
    InputFile input;
    if (!beginReading(job, fileName, input)) return false;
    // A priced copy that this job has just written: its model was built as
    // it was written.
    PricedCopyTee* const tee = PricedCopyTee::of(job);
    if (tee != nullptr && tee->handOver(fileName, detail, config, job.recsIn)) return true;

    PricedRecordModel model(config, detail, onSystemRead);
    BlockLineReader lines(input);
    std::string_view line;
    ConfigRecord record;
    // The record is read before the pending error is looked at: after a bad
    // header the reading counts one further record and then stops.
    while (job.readLine(lines, line) && !job.hasError()) {
        if (job.recsIn == 1 && ConfigRecord::typeCodeOf(line) != HeaderRecord::kTypeCode) {
            job.reportBadHeader(fileName);
            continue;
        }
        record.assignLine(line);
        model.add(record);
    }
    if (!job.hasError()) job.checkReadComplete(input, fileName);
    if (!job.hasError()) model.finish();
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
