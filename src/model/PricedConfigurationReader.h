#ifndef ROVEZIZI_MODEL_PRICEDCONFIGURATIONREADER_H
#define ROVEZIZI_MODEL_PRICEDCONFIGURATIONREADER_H

#include "job/JobState.h"
#include "model/HwmaConfig.h"
#include "model/PricedRecordModel.h"

namespace rovezizi {

// Reads the priced configuration report file `fileName` into `config`, which
// is emptied first; `job` is reset and counts the records read. A first
// record that is no header stores the header error, counted with the one
// further record read before the reading stops. True when the whole file was
// read without an error; a failure leaves its text in `job`.
//
// With `detail` systemSums the products give their systems only their sums
// (see ProductDetail), whether the log is on or not.
bool readPricedConfiguration(JobState& job, HwmaConfig& config, const char* fileName,
                             ProductDetail detail = ProductDetail::whole);

// readPricedConfiguration with the products kept whole and `onSystemRead`
// called for each system as it is complete: at the next system record, and
// at the end of a file read without an error.
bool readPricedConfiguration(JobState& job, HwmaConfig& config, const char* fileName,
                             const SystemReadHandler& onSystemRead);

}  // namespace rovezizi

#endif
