// The eligibility check: may this configuration carry maintenance prices?
#include "pricing/EligibilityCheck.h"

#include <string>

#include "job/JobFrame.h"
#include "log/DiagnosticLog.h"
#include "pricing/EligibilityRules.h"
#include "records/ConfigRecord.h"

namespace rovezizi {
namespace {

// The check logs no unsuccessful line of its own.
constexpr JobLogTexts kCheckTexts = {nullptr, "Pemx_HWMA::containsHWMA_Data return '%d'."};

}  // namespace

int checkEligibility(JobState& job, const char* fileName) {
    JobFrame frame(job, kCheckTexts);
    if (fileName == nullptr) return frame.rejectParameters();
    frame.enter("Pemx_HWMA::containsHWMA_Data(" + quotedName(fileName) + ") entry.\n");

    bool checkFailed = false;
    EligibilityRules rules(SystemsCounted::upToTwo);
    std::ifstream input;
    if (job.openInput(fileName, input)) {
        ConfigRecord record;
        while (!checkFailed && !job.hasError() && job.readRecord(input, record)) {
            const int type = record.typeCode();
            if (job.recsIn == 1 && type != 0) {
                job.reportBadHeader(fileName);
                continue;
            }
            checkFailed = !rules.take(record, type);
        }
        if (!checkFailed) job.checkReadComplete(input, fileName);
    }

    int result = 0;
    if (!job.hasError()) {
        switch (rules.reason()) {
            case EligibilityReason::countryNotEnabled:
                ROVEZIZI_LOGF("Not enabled for Country Code ('%s').\n", rules.country().c_str());
                break;
            case EligibilityReason::upgradeSection:
                ROVEZIZI_LOGF("Not enabled for Upgrades. Config contains a section  ('%d').\n",
                              rules.sectionKind());
                break;
            case EligibilityReason::severalSystems:
                ROVEZIZI_LOG("Not enabled for multiple systems having hwma data.");
                break;
            default:
                break;
        }
        result = rules.answer();
    }
    return frame.finish(result);
}

}  // namespace rovezizi
