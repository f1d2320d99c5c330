// The four exports. Each builds a pricing object, runs one job on it, hands
// the error text to the caller when the job failed and returns the result.
// Nothing thrown inside a job may unwind into the host.
#include "rovezizi.h"

#include <exception>
#include <new>
#include <string>

#include "api/Pemx_HWMA.h"

namespace rovezizi {
namespace {

template <typename Job>
int runJob(char* errorBuffer, int errorBufferLength, Job job) {
    Pemx_HWMA pricing;
    int result = -1;
    try {
        result = job(pricing);
    } catch (const std::bad_alloc&) {
        pricing.setError("Out of memory");
    } catch (const std::exception& caught) {
        pricing.setError(std::string("Internal error: ") + caught.what());
    } catch (...) {
        pricing.setError("Internal error: unknown exception");
    }
    if (result < 0 && errorBuffer != nullptr && errorBufferLength > 0) {
        copyBounded(errorBuffer, pricing.errorText().c_str(),
                    static_cast<std::size_t>(errorBufferLength) - 1);
    }
    return result;
}

}  // namespace
}  // namespace rovezizi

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
