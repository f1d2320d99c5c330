// The eligibility check: may this configuration carry maintenance prices?
#include <cstdint>
#include <string>

#include "api/JobFiles.h"
#include "api/Pemx_HWMA.h"
#include "log/DiagnosticLog.h"
#include "pricing/EnabledCountries.h"
#include "pricing/ProductTextRecord.h"
#include "records/ConfigRecord.h"
#include "records/HeaderRecord.h"
#include "records/SectionRecord.h"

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
    int systemsWithProducts = 0;  // up to two: a second one makes the order ineligible
    std::ifstream input;
    if (openInput(fileName, input)) {
        std::int32_t system = 0;
        std::int32_t lastWithProducts = -1;
        ConfigRecord record;
        while (!checkFailed && !hasError() && readRecord(input, record)) {
            const int type = record.typeCode();
            if (recsIn == 1 && type != 0) {
                reportBadHeader(fileName);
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
                    if (systemsWithProducts < 2 && system != lastWithProducts &&
                        isProductTextRecord(record)) {
                        ++systemsWithProducts;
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
        if (!checkFailed) checkReadComplete(input, fileName);
    }

    int result = 0;
    if (hasError()) {
        result = -1;
    } else if (!checkFailed) {
        result = systemsWithProducts;
        if (result > 1) {
            ROVEZIZI_LOG("Not enabled for multiple systems having hwma data.");
            result = 0;
        }
    }
    ROVEZIZI_LOGF_ELAPSED(clock.elapsedSeconds(), "Pemx_HWMA::containsHWMA_Data return '%d'.",
                          result);
    return result;
}

}  // namespace rovezizi
