// The eligibility check: may this configuration carry maintenance prices?
#include <string>

#include "api/JobFiles.h"
#include "api/Pemx_HWMA.h"
#include "log/DiagnosticLog.h"
#include "pricing/EligibilityRules.h"
#include "records/ConfigRecord.h"

namespace rovezizi {

int Pemx_HWMA::containsHWMA_Data(const char* fileName) {
    reset();
    if (fileName == nullptr) {
        setError("Bad Parms");
        return -1;
    }
    ROVEZIZI_LOGF("Pemx_HWMA::containsHWMA_Data('%s') entry.\n", fileName);
    JobClock clock;
    clock.start();

    bool checkFailed = false;
    EligibilityRules rules;
    std::ifstream input;
    if (openInput(fileName, input)) {
        ConfigRecord record;
        while (!checkFailed && !hasError() && readRecord(input, record)) {
            const int type = record.typeCode();
            if (recsIn == 1 && type != 0) {
                reportBadHeader(fileName);
                continue;
            }
            checkFailed = !rules.take(record, type);
        }
        if (!checkFailed) checkReadComplete(input, fileName);
    }

    int result = 0;
    if (hasError()) {
        result = -1;
    } else {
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
    ROVEZIZI_LOGF_ELAPSED(clock.elapsedSeconds(), "Pemx_HWMA::containsHWMA_Data return '%d'.",
                          result);
    return result;
}

}  // namespace rovezizi
