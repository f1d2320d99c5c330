#ifndef ROVEZIZI_PRICING_PRICESERVICE_H
#define ROVEZIZI_PRICING_PRICESERVICE_H

#include <cstddef>
#include <string>

#include "job/JobState.h"
#include "platform/Status.h"
#include "rovezizi.h"

namespace rovezizi {

// The pricing library, loaded by this name on first use and never unloaded.
inline constexpr const char* kPriceLibraryName = "HWMA_XQR_APIS";

// The pricing library's three entry points, every argument 32 bits wide:
// getCurrencySymbols(country, language, symbol, thousand, decimal);
// getProductHWMA_Price(country, pb, third, type, model, hwma level, wsu level,
//     hwma price, its size, wsu price, its size, error, its size);
// getFeatureHWMA_Price(country, pb, third, type, model, feature list, level,
//     prices, their size, error, its size).
using CurrencySymbolsFunction = int(ROVEZIZI_CALL*)(const char*, const char*, char*, char*, char*);
using ProductPriceFunction = int(ROVEZIZI_CALL*)(const char*, const char*, const char*, const char*,
                                                 const char*, const char*, const char*, char*, int,
                                                 char*, int, char*, int);
using FeaturePriceFunction = int(ROVEZIZI_CALL*)(const char*, const char*, const char*, const char*,
                                                 const char*, const char*, const char*, char*, int,
                                                 char*, int);

// The sizes of the buffers handed to the pricing library.
inline constexpr std::size_t kCurrencySymbolSize = 10;
inline constexpr std::size_t kThousandSeparatorSize = 10;
inline constexpr std::size_t kDecimalSeparatorSize = 80;
inline constexpr int kHwmaPriceSize = 5120;
inline constexpr int kWsuPriceSize = 100;
inline constexpr int kPriceErrorSize = 512;

// Loads `libraryName` and looks up `functionName` in it: the address found,
// or a failure with "Unable to load DLL '<library>'! GetLastError returned
// '<code>'." or "Unable to load function '<function>' from DLL '<library>'!".
// Null names give a failure with "Bad Parms" and load nothing.
Result<void*> loadPriceFunction(const char* libraryName, const char* functionName);

// The binding to the pricing library: one per process (its entry points are
// looked up once and kept), used by one job at a time. Each call logs its
// entry, its outcome and its return, and stores a failure as the job's error
// text. With an error already pending in the job a call returns -1, empties
// its answer buffers and calls nothing.
class PriceService {
public:
    // The process's price service.
    static PriceService& instance();

    PriceService(const PriceService&) = delete;
    PriceService& operator=(const PriceService&) = delete;

    // The country's currency symbol and separators (buffers of
    // kCurrencySymbolSize, kThousandSeparatorSize, kDecimalSeparatorSize). Its
    // entry point is looked up on each call, so it keeps nothing here.
    static int getCurrencyData(JobState& job, const char* country, const char* language,
                               char* currency, char* thousand, char* decimal);
    // A product's maintenance and warranty-period service prices.
    int getProductHWMA_Price(JobState& job, const char* country, const char* pb, const char* third,
                             const char* machineType, const char* model, const char* hwmaLevel,
                             const char* wsuLevel, char* hwmaPrice, int hwmaPriceSize,
                             char* wsuPrice, int wsuPriceSize);
    // The maintenance prices of a machine's features, "!"-separated.
    int getFeatureHWMA_Price(JobState& job, const char* country, const char* pb, const char* third,
                             const char* machineType, const char* model, const char* featureList,
                             const char* level, char* price, int priceSize);

private:
    PriceService() = default;

    ProductPriceFunction productPrice_ = nullptr;
    FeaturePriceFunction featurePrice_ = nullptr;
};

}  // namespace rovezizi

#endif
