#ifndef ROVEZIZI_CLI_ELIGIBILITYANSWER_H
#define ROVEZIZI_CLI_ELIGIBILITYANSWER_H

#include <cstddef>
#include <string>
#include <vector>

#include "records/ConfigRecord.h"

namespace rovezizi {

// The eligibility check's answer for a configuration and the rule that gave
// it, for people.
struct EligibilityAnswer {
    // 1 or 0 as the check answers; -1 when the first record is not a header
    // (the check fails there).
    int answer = 0;
    // Why, one sentence without a final full stop (eligibilityReasonText);
    // for -1 the check's error text.
    std::string reason;
    // The line of the record that failed the check (a header or a section),
    // 0 when the answer came from the whole file.
    std::size_t decidingLine = 0;
};

// Follows the eligibility check through `records`, read from `fileName` in
// file order, by the check's own rules (EligibilityRules): the header check
// of the first record, then the rules up to the record that fails them.
// An empty file answers 0 with no products. Reads nothing itself.
EligibilityAnswer answerEligibility(const std::vector<ConfigRecord>& records,
                                    const std::string& fileName);

}  // namespace rovezizi

#endif
