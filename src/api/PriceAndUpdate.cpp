// Prices a configuration and updates its text quote in one call.
#include <string>
#include <vector>

#include "api/Pemx_HWMA.h"
#include "job/ErrorTexts.h"
#include "job/JobFiles.h"
#include "job/JobFrame.h"

namespace rovezizi {
namespace {

constexpr JobLogTexts kPriceAndUpdateTexts = {
    "Pemx_HWMA::updateWithHWMA_Prices() unsuccessful due to errors : '%s'.",
    "Pemx_HWMA::updateWithHWMA_Prices() return '%d'.",
};

}  // namespace

int Pemx_HWMA::updateWithHWMA_Prices(const char* textQuoteName, const char* configFileName,
                                     const char* outputName) {
    JobFrame frame(state, kPriceAndUpdateTexts);
    config.clear();
    frame.enter("Pemx_HWMA::updateWithHWMAPrices(" + quotedName(textQuoteName) + "," +
                quotedName(configFileName) + "," + quotedName(outputName) + ") entry.\n");

    int result = -1;
    if (configFileName == nullptr || *configFileName == '\0') {
        frame.rejectParameters();
    } else {
        // The priced copy stays beside the configuration, named after it.
        std::vector<std::string> filesRead{configFileName};
        if (textQuoteName != nullptr) filesRead.emplace_back(textQuoteName);
        const std::string pricedName =
            nameApartFrom(std::string(configFileName) + "$$$", filesRead);
        const int priced = addHWMA_Prices(configFileName, pricedName.c_str());
        if (priced == 0) {
            setError(errors::kNoPricesFound);
        } else if (priced > 0) {
            result = updateWithHWMA_Prices2(textQuoteName, pricedName.c_str(), outputName);
        }
    }
    return frame.finish(result);
}

}  // namespace rovezizi
