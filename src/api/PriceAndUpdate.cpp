// Prices a configuration and updates its text quote in one call.
#include <string>
#include <vector>

#include "api/Pemx_HWMA.h"
#include "job/ErrorTexts.h"
#include "job/FileLocking.h"
#include "job/JobFiles.h"
#include "job/JobFrame.h"
#include "model/PricedCopyTee.h"
#include "platform/FileSystem.h"

namespace rovezizi {
namespace {

constexpr JobLogTexts kPriceAndUpdateTexts = {
    "Pemx_HWMA::updateWithHWMA_Prices() unsuccessful due to errors : '%s'.",
    "Pemx_HWMA::updateWithHWMA_Prices() return '%d'.",
};

// Removes whatever stands at the priced copy's name as a name (the copy of an
// earlier run, a link planted there: its target is never touched), so that
// the add job creates the copy anew; a copy that another job is writing is
// waited for. False, with "Unable to open file NAME" stored when the name
// cannot be freed (a folder there), or the in-use text.
bool clearPricedCopy(JobState& job, const std::string& pricedName) {
    const Status cleared = removeUnlessInUse(pricedName);
    if (!cleared.ok()) job.setError(cleared.text());
    return cleared.ok();
}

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
        const Result<std::string> pricedName =
            nameApartFrom(std::string(configFileName) + "$$$", filesRead);
        const bool outputNamed = outputName != nullptr && *outputName != '\0';
        if (!pricedName.ok()) {
            setError(pricedName.status.text());
        } else if ((!outputNamed ||
                    checkOutputApart(outputName, {configFileName, pricedName.value})) &&
                   clearPricedCopy(state, pricedName.value)) {
            // The update takes the priced copy's model as the add job writes
            // the copy, rather than reading the copy back.
            PricedCopyTee pricedModel(pricedName.value);
            state.setRecordTee(&pricedModel);
            const int priced = addHWMA_Prices(configFileName, pricedName.value.c_str());
            if (priced == 0) {
                setError(errors::kNoPricesFound);
            } else if (priced > 0) {
                result =
                    updateWithHWMA_Prices2(textQuoteName, pricedName.value.c_str(), outputName);
            } else {
                // Only a complete priced copy stays behind. The job has
                // failed already: a copy that cannot be removed keeps its
                // name, and the next one-call job clears it first.
                static_cast<void>(removeName(pricedName.value));
            }
            state.setRecordTee(nullptr);
        }
    }
    return frame.finish(result);
}

}  // namespace rovezizi
