#ifndef ROVEZIZI_CLI_ELIGIBILITYANSWER_H
#define ROVEZIZI_CLI_ELIGIBILITYANSWER_H

#include <cstddef>
#include <istream>
#include <string>
#include <utility>
#include <vector>

#include "pricing/EligibilityRules.h"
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

// Follows the eligibility check through the records of the file `fileName`,
// taken one at a time in file order, by the check's own rules
// (EligibilityRules): the header check of the first record, then the rules up
// to the record that fails them. Keeps no record; its memory does not grow
// with the file.
class EligibilityTrail {
public:
    explicit EligibilityTrail(std::string fileName) : fileName_(std::move(fileName)) {}

    // Takes the next record. Gives false once the answer is decided (the
    // first record is no header, or the record failed the rules): further
    // records would change nothing and are not to be read.
    bool take(const ConfigRecord& record);

    // The answer for the records taken so far; with none, 0 and no products.
    EligibilityAnswer answer() const;

private:
    std::string fileName_;
    EligibilityRules rules_;
    std::size_t line_ = 0;
    std::size_t decidingLine_ = 0;
    bool badHeader_ = false;
};

// The answer for `records`, read from `fileName`, as EligibilityTrail follows
// them. Reads nothing itself.
EligibilityAnswer answerEligibility(const std::vector<ConfigRecord>& records,
                                    const std::string& fileName);

// Reads the records of `input`, opened on `fileName`, one line at a time the
// way the jobs read them, up to where the check stops, and gives the answer
// in `answer`. Gives false when a read fails before that: a partly read file
// gives no answer (`answer` is then left as it was).
bool answerEligibility(std::istream& input, const std::string& fileName, EligibilityAnswer& answer);

}  // namespace rovezizi

#endif
