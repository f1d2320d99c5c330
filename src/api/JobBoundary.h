#ifndef ROVEZIZI_API_JOBBOUNDARY_H
#define ROVEZIZI_API_JOBBOUNDARY_H

#include <cstddef>
#include <exception>
#include <new>
#include <string>

#include "api/Pemx_HWMA.h"
#include "job/ErrorTexts.h"

namespace rovezizi {

// Runs one job the way every export does: on a fresh pricing object, with
// nothing thrown allowed to reach the host. An allocation failure becomes
// "Out of memory", anything else thrown "Internal error: " and what it said;
// both give -1. On a negative result the error text goes to the caller's
// buffer (at most length - 1 characters and zero bytes to its end); a null
// buffer or a length of 0 or less receives nothing, and a successful job
// leaves the buffer untouched.
template <typename Job>
int runJob(char* errorBuffer, int errorBufferLength, Job job) {
    Pemx_HWMA pricing;
    int result = -1;
    try {
        result = job(pricing);
    } catch (const std::bad_alloc&) {
        pricing.setError(errors::kOutOfMemory);
    } catch (const std::exception& caught) {
        pricing.setError(errors::internalError(caught.what()));
    } catch (...) {
        pricing.setError(errors::internalError("unknown exception"));
    }
    if (result < 0 && errorBuffer != nullptr && errorBufferLength > 0) {
        copyBounded(errorBuffer, pricing.errorText().c_str(),
                    static_cast<std::size_t>(errorBufferLength) - 1);
    }
    return result;
}

}  // namespace rovezizi

#endif
