// The entry points of the stand-in pricing library: the pricing library's
// calling contract, answered from the price catalogue.

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/DynamicLibrary.h"
#include "rovezizi.h"
#include "xqr/BufferText.h"
#include "xqr/CatalogueLocation.h"
#include "xqr/PriceCatalogue.h"

namespace rovezizi::xqr {
namespace {

// Any address inside this library tells the library's own file.
const char kAddressInLibrary = 0;

// Reads the catalogue; a catalogue that cannot be used is also reported on
// standard error, once: the currency call, the first of every job, has no
// error buffer, so its caller could never show the file and line.
PriceCatalogue readCatalogue() {
    PriceCatalogue read = PriceCatalogue::read(
        catalogueFileName(std::getenv(kCatalogueVariable), modulePathOf(&kAddressInLibrary)));
    if (!read.problem().empty())
        std::fprintf(stderr, "HWMA_XQR_APIS: %s\n", read.problem().c_str());
    return read;
}

// Read at the first call of the process and kept until it ends.
const PriceCatalogue& catalogue() {
    static const PriceCatalogue instance = readCatalogue();
    return instance;
}

// Nothing may be thrown out of an entry point: called inside a catch block,
// turns what was thrown (out of memory while reading the catalogue) into a
// failure with its text.
int unexpectedFailure(char* error, int errorSize) {
    try {
        throw;
    } catch (const std::exception& thrown) {
        writeBufferText(thrown.what(), error, errorSize);
    } catch (...) {
        writeBufferText("unexpected failure", error, errorSize);
    }
    return -1;
}

}  // namespace
}  // namespace rovezizi::xqr

extern "C" {

XQR_EXPORT int ROVEZIZI_CALL getCurrencySymbols(const char* country, const char* language,
                                                char* currency, char* thousand, char* decimal) {
    try {
        return rovezizi::xqr::catalogue().currencySymbols(country, language, currency, thousand,
                                                          decimal);
    } catch (...) {
        return -1;
    }
}

XQR_EXPORT int ROVEZIZI_CALL getProductHWMA_Price(const char* country, const char* pb,
                                                  const char* /*third*/, const char* type,
                                                  const char* model, const char* hwmaLevel,
                                                  const char* wsuLevel, char* hwmaPrice,
                                                  int hwmaSize, char* wsuPrice, int wsuSize,
                                                  char* error, int errorSize) {
    try {
        return rovezizi::xqr::catalogue().productPrices(country, pb, type, model, hwmaLevel,
                                                        wsuLevel, hwmaPrice, hwmaSize, wsuPrice,
                                                        wsuSize, error, errorSize);
    } catch (...) {
        return rovezizi::xqr::unexpectedFailure(error, errorSize);
    }
}

XQR_EXPORT int ROVEZIZI_CALL getFeatureHWMA_Price(const char* country, const char* pb,
                                                  const char* /*third*/, const char* type,
                                                  const char* model, const char* featureList,
                                                  const char* level, char* price, int priceSize,
                                                  char* error, int errorSize) {
    try {
        return rovezizi::xqr::catalogue().featurePrices(country, pb, type, model, featureList,
                                                        level, price, priceSize, error, errorSize);
    } catch (...) {
        return rovezizi::xqr::unexpectedFailure(error, errorSize);
    }
}

}  // extern "C"
