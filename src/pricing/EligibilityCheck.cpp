// The eligibility check: may this configuration carry maintenance prices?
#include "pricing/EligibilityCheck.h"

#include <string>
#include <string_view>

#include "job/JobFrame.h"
#include "log/DiagnosticLog.h"
#include "pricing/EligibilityRules.h"
#include "records/BlockLineReader.h"
#include "records/ConfigRecord.h"
#include "records/HeaderRecord.h"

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
    InputFile input;
    if (job.openInput(fileName, input)) {
        // Most lines are only looked at for their type: they are read as
        // views into blocks of the file, not each into a record of its own.
        BlockLineReader lines(input);
        std::string_view line;
        while (lines.next(line)) {
            ++job.recsIn;
            const int type = ConfigRecord::typeCodeOf(line);
            if (job.recsIn == 1 && type != HeaderRecord::kTypeCode) {
                job.reportBadHeader(fileName);
                break;
            }
            if (!rules.take(line, type)) {
                checkFailed = true;
                break;
            }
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
