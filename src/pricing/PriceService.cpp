// The binding to the pricing library: loading it, looking up and caching its
// entry points, and the wrappers that log each call and turn failures into
// the job's error text.
#include "pricing/PriceService.h"

#include "job/ErrorTexts.h"
#include "log/DiagnosticLog.h"
#include "platform/DynamicLibrary.h"

namespace rovezizi {
namespace {

// Looks up an entry point and stores a loader message as the job's error.
template <typename Function>
Function lookUp(JobState& job, const char* functionName) {
    // The library name is fixed here, so entry points looked up for a job come from the one
    // pricing library.
    const Result<void*> found = loadPriceFunction(kPriceLibraryName, functionName);
    if (!found.ok()) {
        job.storeError(found.status.text());
        return nullptr;
    }
    // Nothing checks the signature: Function must match the entry point's real parameters and
    // calling convention, or the call corrupts the stack.
    return reinterpret_cast<Function>(found.value);
}

// The pricing library's answers are outside input: a buffer it filled to the
// very end still ends with a zero byte inside its size.
void terminateWithin(char* buffer, std::size_t size) {
    // A buffer of 10 gets its zero at index 9. A shorter text ends before that and is unchanged.
    // Size 0 is left out because size - 1 would wrap around.
    if (size > 0) buffer[size - 1] = '\0';
}

}  // namespace

Result<void*> loadPriceFunction(const char* libraryName, const char* functionName) {
    if (libraryName == nullptr || functionName == nullptr) {
        return {nullptr, Status::failure(errors::kBadParameters)};
    }
    // The handle is not released, not even when the function is missing: addresses given out here,
    // and those PriceService caches, are valid only while the library stays loaded.
    LibraryHandle library = loadLibrary(libraryName);
    if (library == nullptr) {
        // The error code is read right after the failed load, before another system call can
        // replace it.
        return {nullptr, Status::failure(errors::unableToLoadLibrary(
                             libraryName, std::to_string(lastLibraryError())))};
    }
    void* address = findSymbol(library, functionName);
    if (address == nullptr) {
        return {nullptr, Status::failure(errors::unableToLoadFunction(functionName, libraryName))};
    }
    return {address, Status()};
}

PriceService& PriceService::instance() {
    // Built on the first call and kept until the process ends, so an entry point found for one job
    // serves the later ones.
    static PriceService service;
    return service;
}

int PriceService::getCurrencyData(JobState& job, const char* country, const char* language,
                                  char* currency, char* thousand, char* decimal) {
    ROVEZIZI_LOGF("getCurrencyData() entry CC : ('%s') Language : ('%s') \n", country, language);
    // Emptied before anything can fail, so the caller finds valid empty strings even when no call
    // is made.
    currency[0] = '\0';
    thousand[0] = '\0';
    decimal[0] = '\0';
    // A pending error is kept as it is: nothing is looked up or called.
    const auto currencySymbols =
        job.hasError() ? nullptr : lookUp<CurrencySymbolsFunction>(job, "getCurrencySymbols");
    int result = -1;
    // This test also guards against a null function pointer, since lookUp() stores an error text
    // whenever it returns null.
    if (!job.hasError()) {
        result = currencySymbols(country, language, currency, thousand, decimal);
        terminateWithin(currency, kCurrencySymbolSize);
        terminateWithin(thousand, kThousandSeparatorSize);
        terminateWithin(decimal, kDecimalSeparatorSize);
        // This entry point has no error buffer, so the job gets a fixed text. Only a negative
        // result is a failure; 0 counts as success.
        if (result < 0) job.setError(errors::kNoCurrency);
    }
    // Also reached with the initial -1 when an error was pending or the lookup failed; the text
    // logged is then that earlier one.
    if (result < 0) {
        ROVEZIZI_LOGF("Pemx_HWMA::getCurrencyData()() unsuccessful - the error : '%s'.\n",
                      job.errorText().c_str());
    } else {
        ROVEZIZI_LOGF(
            "Pemx_HWMA::getCurrencyData()() successful - the buffers : currency '%s' thousand '%s' "
            "decimal '%s' .\n",
            currency, thousand, decimal);
    }
    ROVEZIZI_LOGF("getCurrencyData()() return '%d'.\n", result);
    return result;
}

// Works in a fixed order: empty the buffers, look up the entry point if not yet cached, call it,
// terminate what it wrote, then log and return its result unchanged.
int PriceService::getProductHWMA_Price(JobState& job, const char* country, const char* pb,
                                       const char* third, const char* machineType,
                                       const char* model, const char* hwmaLevel,
                                       const char* wsuLevel, char* hwmaPrice, int hwmaPriceSize,
                                       char* wsuPrice, int wsuPriceSize) {
    ROVEZIZI_LOGF(
        "getProductHWMA_Price() entry CC : ('%s') PB : ('%s') Type : ('%s') Model : ('%s') "
        "HWMALevel : ('%s') WSULevel : ('%s'). \n",
        country, pb, machineType, model, hwmaLevel, wsuLevel);
    char error[kPriceErrorSize];
    // The first byte is written whatever sizes are passed, so both price buffers need room for at
    // least one byte and their sizes must be positive.
    hwmaPrice[0] = '\0';
    wsuPrice[0] = '\0';
    error[0] = '\0';
    // A failed lookup leaves the pointer null, so the next call whose job has no error tries
    // again. Once found, the address is reused without another load.
    if (productPrice_ == nullptr && !job.hasError()) {
        productPrice_ = lookUp<ProductPriceFunction>(job, "getProductHWMA_Price");
    }
    int result = -1;
    if (!job.hasError()) {
        result =
            productPrice_(country, pb, third, machineType, model, hwmaLevel, wsuLevel, hwmaPrice,
                          hwmaPriceSize, wsuPrice, wsuPriceSize, error, kPriceErrorSize);
        terminateWithin(hwmaPrice, static_cast<std::size_t>(hwmaPriceSize));
        terminateWithin(wsuPrice, static_cast<std::size_t>(wsuPriceSize));
        // Must come before the error text is built, which reads this buffer up to its zero byte.
        terminateWithin(error, sizeof error);
        if (result < 0) job.setError(errors::priceRefused(error));
    }
    if (result < 0) {
        ROVEZIZI_LOGF("Pemx_HWMA::getProductHWMA_Price() unsuccessful - the error : '%s'.\n",
                      job.errorText().c_str());
        // After a refusal this shows what the library left in the buffers; when no call was made,
        // both are empty.
        ROVEZIZI_LOGF("Pemx_HWMA::getProductHWMA_Price() unsuccessful - the buffers : '%s' '%s'.\n",
                      hwmaPrice, wsuPrice);
    } else {
        ROVEZIZI_LOGF("Pemx_HWMA::getProductHWMA_Price() successful - the buffers : '%s' '%s'.\n",
                      hwmaPrice, wsuPrice);
        // A text the library leaves in its error buffer on success is only logged; the job stays
        // without an error.
        ROVEZIZI_LOGF("Pemx_HWMA::getProductHWMA_Price() successful - the error : '%s'.\n", error);
    }
    ROVEZIZI_LOGF("getProductHWMA_Price() return '%d'.\n", result);
    return result;
}

// Same course as the product price, with its own cached entry point and a single answer buffer for
// the prices of all listed features.
int PriceService::getFeatureHWMA_Price(JobState& job, const char* country, const char* pb,
                                       const char* third, const char* machineType,
                                       const char* model, const char* featureList,
                                       const char* level, char* price, int priceSize) {
    ROVEZIZI_LOGF(
        "getFeatureHWMA_Price() entry CC : ('%s') PB : ('%s') Type : ('%s') Model : ('%s') "
        "Feature : ('%s') Level : ('%s'). \n",
        country, pb, machineType, model, featureList, level);
    char error[kPriceErrorSize];
    price[0] = '\0';
    error[0] = '\0';
    // Cached apart from the product entry point, so a job that never asks for feature prices does
    // not need this function to exist in the library.
    if (featurePrice_ == nullptr && !job.hasError()) {
        featurePrice_ = lookUp<FeaturePriceFunction>(job, "getFeatureHWMA_Price");
    }
    int result = -1;
    if (!job.hasError()) {
        result = featurePrice_(country, pb, third, machineType, model, featureList, level, price,
                               priceSize, error, kPriceErrorSize);
        // The library may have filled the buffer to the end, and both the log lines below and the
        // caller read it as a string.
        terminateWithin(price, static_cast<std::size_t>(priceSize));
        terminateWithin(error, sizeof error);
        // The error text goes into the job, so later calls with this job return -1 without calling
        // the library until it is cleared.
        if (result < 0) job.setError(errors::priceRefused(error));
    }
    if (result < 0) {
        ROVEZIZI_LOGF("Pemx_HWMA::getFeatureHWMA_Price() unsuccessful - the error : '%s'.\n",
                      job.errorText().c_str());
        ROVEZIZI_LOGF("Pemx_HWMA::getFeatureHWMA_Price() unsuccessful - the buffer : '%s'.\n",
                      price);
    } else {
        ROVEZIZI_LOGF("Pemx_HWMA::getFeatureHWMA_Price() successful - the buffer : '%s'.\n", price);
    }
    ROVEZIZI_LOGF("getFeatureHWMA_Price() return '%d'.\n", result);
    return result;
}

}  // namespace rovezizi
