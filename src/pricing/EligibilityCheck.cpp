// The eligibility check: may this configuration carry maintenance prices?
#include "pricing/EligibilityCheck.h"

#include <set>
#include <string>

#include "job/JobFrame.h"
#include "log/DiagnosticLog.h"
#include "pricing/EnabledCountries.h"
#include "pricing/ProductTextRecord.h"
#include "records/ConfigRecord.h"
#include "records/HeaderRecord.h"
#include "records/SectionRecord.h"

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
    std::set<std::int32_t> systemsWithProducts;
    std::ifstream input;
    if (job.openInput(fileName, input)) {
        std::int32_t system = 0;
        std::int32_t lastWithProducts = -1;
        ConfigRecord record;
        while (!checkFailed && !job.hasError() && job.readRecord(input, record)) {
            const int type = record.typeCode();
            if (job.recsIn == 1 && type != 0) {
                job.reportBadHeader(fileName);
                continue;
            }
            switch (type) {
                case 0: {
                    const std::string country = HeaderRecord(record).countryCode();
                    if (!isEnabledCountry(country)) {
                        ROVEZIZI_LOGF("Not enabled for Country Code ('%s').\n", country.c_str());
                        checkFailed = true;
                    }
                    break;
                }
                case 1: {
                    const int kind = SectionRecord(record).sectionKind();
                    if (kind != 1) {
                        ROVEZIZI_LOGF(
                            "Not enabled for Upgrades. Config contains a section  ('%d').\n", kind);
                        checkFailed = true;
                    }
                    break;
                }
                case 6:
                    // A system's products follow each other: one insert each.
                    if (system != lastWithProducts && isProductTextRecord(record)) {
                        systemsWithProducts.insert(system);
                        lastWithProducts = system;
                    }
                    break;
                case 7:
                    ++system;
                    break;
                default:
                    break;
            }
        }
        if (!checkFailed) job.checkReadComplete(input, fileName);
    }

    int result = 0;
    if (!job.hasError() && !checkFailed) {
        result = static_cast<int>(systemsWithProducts.size());
        if (result > 1) {
            ROVEZIZI_LOG("Not enabled for multiple systems having hwma data.");
            result = 0;
        }
    }
    return frame.finish(result);
}

}  // namespace rovezizi
