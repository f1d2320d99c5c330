/*
 * Feeds written records, line by line, into a PricedRecordModel and gives the finished model away
 * once, to a reading that asks for the same file with systemSums.
 */
#include "model/PricedCopyTee.h"

#include "records/HeaderRecord.h"

namespace rovezizi {

void PricedCopyTee::take(std::string_view record) {
    for (;;) {
        const std::size_t feed = record.find('\n');
        if (feed == std::string_view::npos) break;
        takeLine(record.substr(0, feed));
        record.remove_prefix(feed + 1);
    }
    // What follows the last line feed is a line too, even when empty: "a\n" gives "a" and then an
    // empty line.
    takeLine(record);
}

void PricedCopyTee::takeLine(std::string_view line) {
    if (!usable_) return;
    record_.assignLine(line);
    if (!builder_) {
        // The reading stops at a first record that is no header.
        if (record_.typeCode() != HeaderRecord::kTypeCode) {
            usable_ = false;
            return;
        }
        builder_.emplace(model_, ProductDetail::systemSums);
    }
    ++records_;
    builder_->add(record_);
}

bool PricedCopyTee::handOver(const char* fileName, ProductDetail detail, HwmaConfig& config,
                             std::int32_t& records) {
    if (!usable_ || !builder_ || detail != ProductDetail::systemSums || fileName == nullptr ||
        fileName_ != fileName) {
        return false;
    }
    // The builder still refers to the model given away, so clearing the flag keeps later lines out
    // of it and makes a second call return false.
    usable_ = false;
    config = std::move(model_);
    records = records_;
    return true;
}

PricedCopyTee* PricedCopyTee::of(const JobState& job) {
    return dynamic_cast<PricedCopyTee*>(job.recordTee());
}

}  // namespace rovezizi
