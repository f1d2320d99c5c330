#ifndef ROVEZIZI_PRICING_ELIGIBILITYCHECK_H
#define ROVEZIZI_PRICING_ELIGIBILITYCHECK_H

#include "job/JobState.h"

namespace rovezizi {

// The eligibility check of the configuration report file `fileName`: gives 1
// when exactly one system has product texts and nothing rules the file out
// (a country not enabled, a section other than a new order, several systems
// with products), 0 otherwise (the log says why), -1 with the reason in
// `job` when the file cannot be read.
int checkEligibility(JobState& job, const char* fileName);

}  // namespace rovezizi

#endif
