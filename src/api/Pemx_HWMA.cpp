/*
 * Hands each call of the pricing object on to the function or price service that does the work,
 * together with the job's state, so that errors and counters of one job meet in one place. The
 * model goes along where a job or reader needs it and is emptied first where an earlier file's
 * records must not linger. The copy routine at the end is what runJob uses to fill the caller's
 * buffer.
 */
#include "api/Pemx_HWMA.h"

#include "model/JobDump.h"
#include "model/PricedConfigurationReader.h"
#include "pricing/AddPrices.h"
#include "pricing/EligibilityCheck.h"
#include "pricing/PriceService.h"
#include "quote/TextQuoteReader.h"
#include "quote/UpdateQuote.h"

namespace rovezizi {

int Pemx_HWMA::addHWMA_Prices(const char* inputName, const char* outputName) {
    config.clear();
    return addPrices(state, PriceService::instance(), inputName, outputName);
}

int Pemx_HWMA::containsHWMA_Data(const char* fileName) {
    config.clear();
    return checkEligibility(state, fileName);
}

// Unlike the two jobs above, this one does not empty the model itself but passes it on.
int Pemx_HWMA::updateWithHWMA_Prices2(const char* textQuoteName, const char* pricedFileName,
                                      const char* outputName) {
    return updateQuote(state, config, textQuoteName, pricedFileName, outputName);
}

void Pemx_HWMA::reset() {
    state.reset();
    config.clear();
}

int Pemx_HWMA::getCurrencyData(const char* country, const char* language, char* currency,
                               char* thousand, char* decimal) {
    return PriceService::getCurrencyData(state, country, language, currency, thousand, decimal);
}

int Pemx_HWMA::getProductHWMA_Price(const char* country, const char* pb, const char* third,
                                    const char* machineType, const char* model,
                                    const char* hwmaLevel, const char* wsuLevel, char* hwmaPrice,
                                    int hwmaPriceSize, char* wsuPrice, int wsuPriceSize) {
    return PriceService::instance().getProductHWMA_Price(state, country, pb, third, machineType,
                                                         model, hwmaLevel, wsuLevel, hwmaPrice,
                                                         hwmaPriceSize, wsuPrice, wsuPriceSize);
}

int Pemx_HWMA::getFeatureHWMA_Price(const char* country, const char* pb, const char* third,
                                    const char* machineType, const char* model,
                                    const char* featureList, const char* level, char* price,
                                    int priceSize) {
    return PriceService::instance().getFeatureHWMA_Price(
        state, country, pb, third, machineType, model, featureList, level, price, priceSize);
}

bool Pemx_HWMA::readPricedConfiguration(const char* fileName) {
    // The namespace is spelled out because the plain name would find this member, which hides the
    // free function.
    return rovezizi::readPricedConfiguration(state, config, fileName);
}

bool Pemx_HWMA::readTextQuote(TXT_Config& quote, const char* fileName) {
    // The quote goes into the caller's object, so without this a later dump would still show the
    // configuration read before it.
    config.clear();
    return rovezizi::readTextQuote(state, quote, fileName);
}

std::string Pemx_HWMA::dumpText() const {
    return jobDumpText(state, config);
}

// The destination needs room for n + 1 bytes, which is why runJob passes the buffer length less
// one.
void copyBounded(char* destination, const char* source, std::size_t n) {
    if (destination == nullptr) return;
    // With a null source just the first byte is written; the positions after it are not filled.
    if (source == nullptr || n == 0) {
        destination[0] = '\0';
        return;
    }
    std::size_t i = 0;
    for (; i < n && source[i] != '\0'; ++i) destination[i] = source[i];
    // Runs up to and including n, so the text is terminated even when it was cut: "abcdef" with n
    // 3 gives "abc" and a zero at 3, while "abc" with n 5 gives zeros at 3, 4 and 5.
    for (; i <= n; ++i) destination[i] = '\0';
}

}  // namespace rovezizi
