#include "EligibilityAnswer.h"

#include "pricing/EligibilityRules.h"
#include "records/HeaderRecord.h"

namespace rovezizi {

EligibilityAnswer answerEligibility(const std::vector<ConfigRecord>& records,
                                    const std::string& fileName) {
    EligibilityAnswer answer;
    EligibilityRules rules;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int type = records[i].typeCode();
        if (i == 0 && type != HeaderRecord::kTypeCode) {
            answer.answer = -1;
            answer.reason = "File '" + fileName + "' does not have the expected header!";
            answer.decidingLine = 1;
            return answer;
        }
        if (!rules.take(records[i], type)) {
            answer.decidingLine = i + 1;
            break;
        }
    }
    answer.answer = rules.answer();
    answer.reason = eligibilityReasonText(rules);
    return answer;
}

}  // namespace rovezizi
