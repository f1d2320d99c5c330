#ifndef ROVEZIZI_PRICING_PRICESERVICE_H
#define ROVEZIZI_PRICING_PRICESERVICE_H

#include <cstddef>
#include <string>

namespace rovezizi {

// The pricing library, loaded by this name on first use and never unloaded.
inline constexpr const char* kPriceLibraryName = "HWMA_XQR_APIS";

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
