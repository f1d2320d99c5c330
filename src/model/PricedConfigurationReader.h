#ifndef ROVEZIZI_MODEL_PRICEDCONFIGURATIONREADER_H
#define ROVEZIZI_MODEL_PRICEDCONFIGURATIONREADER_H

#include "job/JobState.h"
#include "model/HwmaConfig.h"

namespace rovezizi {

// Reads the priced configuration report file `fileName` into `config`, which
// is emptied first; `job` is reset and counts the records read. A first
// record that is no header stores the header error, counted with the one
// further record read before the reading stops. True when the whole file was
// read without an error; a failure leaves its text in `job`.
bool readPricedConfiguration(JobState& job, HwmaConfig& config, const char* fileName);

}  // namespace rovezizi

#endif
