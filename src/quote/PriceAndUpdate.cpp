// Prices a configuration and updates its text quote in one call.
#include <string>

#include "api/Pemx_HWMA.h"
#include "job/JobFiles.h"
#include "log/DiagnosticLog.h"
#include "platform/FileSystem.h"

namespace rovezizi {
namespace {

// Removes whatever stands at the priced copy's name as a name (the copy of an
// earlier run, a link planted there: its target is never touched), so that
// the add job creates the copy anew. False, with "Unable to open file NAME"
// stored, when the name cannot be freed (a folder there).
bool clearPricedCopy(Pemx_HWMA& pricing, const std::string& pricedName) {
    if (removeName(pricedName).ok()) return true;
    pricing.setError("Unable to open file " + pricedName);
    return false;
}

}  // namespace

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
        const Result<std::string> pricedName =
            nameApartFrom(std::string(configFileName) + "$$$", filesRead);
        const bool outputNamed = outputName != nullptr && *outputName != '\0';
        if (!pricedName.ok()) {
            setError(pricedName.status.text());
        } else if ((!outputNamed ||
                    checkOutputApart(outputName, {configFileName, pricedName.value})) &&
                   clearPricedCopy(*this, pricedName.value)) {
            const int priced = addHWMA_Prices(configFileName, pricedName.value.c_str());
            if (priced == 0) {
                setError("No hwma prices were found for this configuration");
            } else if (priced > 0) {
                result =
                    updateWithHWMA_Prices2(textQuoteName, pricedName.value.c_str(), outputName);
            } else {
                // Only a complete priced copy stays behind.
                removeName(pricedName.value);
            }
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
