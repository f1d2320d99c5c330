// The four exports. Each builds a pricing object, runs one job on it, hands
// the error text to the caller when the job failed and returns the result.
// Nothing thrown inside a job may unwind into the host.
#include "rovezizi.h"

#include "api/JobBoundary.h"

extern "C" {

ROVEZIZI_API int ROVEZIZI_CALL addHWMA_Prices(const char* config, const char* output,
                                              char* errorBuffer, int errorBufferLength) {
    return rovezizi::runJob(errorBuffer, errorBufferLength, [&](rovezizi::Pemx_HWMA& pricing) {
        return pricing.addHWMA_Prices(config, output);
    });
}

ROVEZIZI_API int ROVEZIZI_CALL containsHWMA_Data(const char* config, char* errorBuffer,
                                                 int errorBufferLength) {
    return rovezizi::runJob(errorBuffer, errorBufferLength, [&](rovezizi::Pemx_HWMA& pricing) {
        return pricing.containsHWMA_Data(config);
    });
}

ROVEZIZI_API int ROVEZIZI_CALL updateWithHWMA_Prices(const char* quote, const char* config,
                                                     const char* output, char* errorBuffer,
                                                     int errorBufferLength) {
    return rovezizi::runJob(errorBuffer, errorBufferLength, [&](rovezizi::Pemx_HWMA& pricing) {
        return pricing.updateWithHWMA_Prices(quote, config, output);
    });
}

ROVEZIZI_API int ROVEZIZI_CALL updateWithHWMA_Prices2(const char* quote, const char* priced,
                                                      const char* output, char* errorBuffer,
                                                      int errorBufferLength) {
    return rovezizi::runJob(errorBuffer, errorBufferLength, [&](rovezizi::Pemx_HWMA& pricing) {
        return pricing.updateWithHWMA_Prices2(quote, priced, output);
    });
}

}  // extern "C"
