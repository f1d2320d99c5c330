// Prices a configuration and updates its text quote in one call.
#include <string>

#include "api/Pemx_HWMA.h"
#include "job/JobFiles.h"
#include "log/DiagnosticLog.h"

namespace rovezizi {

int Pemx_HWMA::updateWithHWMA_Prices(const char* textQuoteName, const char* configFileName,
                                     const char* outputName) {
    reset();
    ROVEZIZI_LOGF("Pemx_HWMA::updateWithHWMAPrices('%s','%s','%s') entry.\n",
                  orEmpty(textQuoteName).c_str(), orEmpty(configFileName).c_str(),
                  orEmpty(outputName).c_str());
    JobClock clock;
    clock.start();

    int result = -1;
    if (configFileName == nullptr || *configFileName == '\0') {
        setError("Bad Parms");
    } else {
        // The priced copy stays beside the configuration, named after it.
        std::vector<std::string> filesRead{configFileName};
        if (textQuoteName != nullptr) filesRead.emplace_back(textQuoteName);
        const std::string pricedName =
            nameApartFrom(std::string(configFileName) + "$$$", filesRead);
        const int priced = addHWMA_Prices(configFileName, pricedName.c_str());
        if (priced == 0) {
            setError("No hwma prices were found for this configuration");
        } else if (priced > 0) {
            result = updateWithHWMA_Prices2(textQuoteName, pricedName.c_str(), outputName);
        }
    }

    if (hasError()) {
        result = -1;
        ROVEZIZI_LOGF_ELAPSED(clock.elapsedSeconds(),
                              "Pemx_HWMA::updateWithHWMA_Prices() unsuccessful due to errors : "
                              "'%s'.",
                              errorText().c_str());
    }
    ROVEZIZI_LOGF_ELAPSED(clock.elapsedSeconds(), "Pemx_HWMA::updateWithHWMA_Prices() return '%d'.",
                          result);
    return result;
}

}  // namespace rovezizi
