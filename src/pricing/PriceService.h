#ifndef ROVEZIZI_PRICING_PRICESERVICE_H
#define ROVEZIZI_PRICING_PRICESERVICE_H

#include <cstddef>
#include <string>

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

// Loads `libraryName` and looks up `functionName` in it. The address found
// (possibly null) goes to `address`. On failure `error` receives
// "Unable to load DLL '<library>'! GetLastError returned '<code>'." or
// "Unable to load function '<function>' from DLL '<library>'!" and the result
// is false. Null names give false and change nothing.
bool loadPriceFunction(void*& address, const char* libraryName, const char* functionName,
                       std::string& error);

}  // namespace rovezizi

#endif
