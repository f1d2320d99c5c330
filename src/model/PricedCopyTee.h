#ifndef ROVEZIZI_MODEL_PRICEDCOPYTEE_H
#define ROVEZIZI_MODEL_PRICEDCOPYTEE_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "job/JobState.h"
#include "model/HwmaConfig.h"
#include "model/PricedRecordModel.h"
#include "records/ConfigRecord.h"

namespace rovezizi {

// The model of a priced copy, built from the records the add job writes into
// it as it writes them, so that the quote update that follows takes the
// model instead of reading the copy back. Each record is split at its line
// feeds and taken as the reading takes each line it reads back, with the
// detail the update reads the copy with: the systems' sums
// (ProductDetail::systemSums).
class PricedCopyTee : public RecordTee {
public:
    // A tee for the copy named `fileName`, as the update will name it.
    explicit PricedCopyTee(std::string fileName) : fileName_(std::move(fileName)) {}
    PricedCopyTee(const PricedCopyTee&) = delete;
    PricedCopyTee& operator=(const PricedCopyTee&) = delete;

    void take(std::string_view record) override;

    // For the reading of the copy `fileName` with `detail`, once the add job
    // has written it whole: moves the model into `config` and gives the
    // number of records the reading counts. False, and nothing moved, when
    // the tee holds no model of that file with that detail (another name,
    // another detail, a first record that is no header, handed over
    // already); the file is read then.
    bool handOver(const char* fileName, ProductDetail detail, HwmaConfig& config,
                  std::int32_t& records);

    // The tee `job` hands its written records to, when it is a priced copy's.
    static PricedCopyTee* of(const JobState& job);

private:
    void takeLine(std::string_view line);

    std::string fileName_;
    HwmaConfig model_;
    std::optional<PricedRecordModel> builder_;
    ConfigRecord record_;
    std::int32_t records_ = 0;
    bool usable_ = true;
};

}  // namespace rovezizi

#endif
