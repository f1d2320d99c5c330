/*
 * Runs the eligibility rules over records, either already in memory or read from a stream, and
 * turns the outcome into an answer with its reason and line. Both ways feed the same trail, which
 * stops them at the deciding record.
 */
#include "EligibilityAnswer.h"

#include "job/ErrorTexts.h"
#include "records/HeaderRecord.h"

namespace rovezizi {

bool EligibilityTrail::take(const ConfigRecord& record) {
    if (badHeader_ || decidingLine_ != 0) return false;
    ++line_;
    const int type = record.typeCode();
    if (line_ == 1 && type != HeaderRecord::kTypeCode) {
        badHeader_ = true;
        decidingLine_ = line_;
        return false;
    }
    // The rules see the header record as well, once its type has passed.
    if (rules_.take(record, type)) return true;
    decidingLine_ = line_;
    return false;
}

EligibilityAnswer EligibilityTrail::answer() const {
    EligibilityAnswer answer;
    answer.decidingLine = decidingLine_;
    if (badHeader_) {
        answer.answer = -1;
        answer.reason = errors::unexpectedHeader(fileName_);
        return answer;
    }
    answer.answer = rules_.answer();
    answer.reason = eligibilityReasonText(rules_);
    return answer;
}

EligibilityAnswer answerEligibility(const std::vector<ConfigRecord>& records,
                                    const std::string& fileName) {
    EligibilityTrail trail(fileName);
    for (const ConfigRecord& record : records) {
        if (!trail.take(record)) break;
    }
    return trail.answer();
}

bool answerEligibility(std::istream& input, const std::string& fileName,
                       EligibilityAnswer& answer) {
    EligibilityTrail trail(fileName);
    ConfigRecord record;
    for (;;) {
        const bool good = record.readLine(input, '\n') != 0;
        // A failed read with no characters is the end of the input; one with characters is a last
        // line without a line feed and still counts.
        if (!good && record.length() == 0) break;
        if (!trail.take(record) || !good) break;
    }
    if (input.bad()) return false;
    answer = trail.answer();
    return true;
}

}  // namespace rovezizi
