// The add-prices job: copies a configuration report file record by record and
// adds a currency text record and the priced product text records.
#include <cstdio>
#include <string>

#include "api/Pemx_HWMA.h"
#include "job/JobFiles.h"
#include "log/DiagnosticLog.h"
#include "pricing/AddJobRules.h"
#include "pricing/KeptMachine.h"
#include "pricing/PriceService.h"
#include "pricing/ProductPricing.h"
#include "records/ConfigRecord.h"
#include "records/HeaderRecord.h"
#include "records/TextRecord.h"

namespace rovezizi {
namespace {

// The country's currency conventions as the text of the currency record. The
// values stay empty when the pricing library could not tell them.
std::string currencyText(Pemx_HWMA& pricing, const PricingContext& context) {
    char currency[kCurrencySymbolSize];
    char thousand[kThousandSeparatorSize];
    char decimal[kDecimalSeparatorSize];
    pricing.getCurrencyData(context.country.c_str(), context.language.c_str(), currency, thousand,
                            decimal);
    return std::string("currency=") + currency + "^thousend=" + thousand + "^decimal=" + decimal +
           "^";
}

}  // namespace

int Pemx_HWMA::addHWMA_Prices(const char* inputName, const char* outputName) {
    reset();
    if (inputName == nullptr) {
        setError("Bad Parms");
        return -1;
    }
    ROVEZIZI_LOGF("Pemx_HWMA::addHWMA_Prices('%s','%s') entry.\n", inputName,
                  orEmpty(outputName).c_str());
    JobClock clock;
    clock.start();

    int result = 0;
    std::ifstream input;
    JobOutput output;
    if (openInput(inputName, input) && planOutput(output, inputName, outputName, {}) &&
        openOutput(output)) {
        const std::string& writeName = output.reportName();
        std::ostream& written = output.stream();
        PricingContext context;
        AddJobRules rules;
        ConfigRecord record;
        while (!hasError() && readRecord(input, record)) {
            const std::string_view line(record.text(), record.length());
            const int type = record.typeCode();
            if (recsIn == 1 && type != 0) {
                reportBadHeader(inputName);
                continue;
            }
            switch (rules.next(record, type)) {
                case AddAction::readHeader: {
                    const HeaderRecord header(record);
                    context.country = header.countryCode();
                    context.pb = header.pbCode();
                    context.language = header.languageCode();
                    writeRecord(written, line, writeName);
                    break;
                }
                case AddAction::addCurrency: {
                    const TextRecord currency(currencyText(*this, context), "EMA");
                    writeRecord(written, line, writeName);
                    writeRecord(written, std::string_view(currency.text(), currency.length()),
                                writeName);
                    break;
                }
                case AddAction::priceProduct:
                    if (priceProductRecord(*this, TextRecord(record), context, written,
                                           writeName)) {
                        ++result;
                    }
                    break;
                case AddAction::keepMachine:
                    context.keptMachine = KeptMachine(record);
                    writeRecord(written, line, writeName);
                    break;
                default:
                    writeRecord(written, line, writeName);
                    break;
            }
        }
        if (!hasError()) checkReadComplete(input, inputName);
    }
    // Closed before the result takes the input's place, which some systems
    // refuse for an open file.
    input.close();
    finishOutput(output);

    if (hasError()) {
        result = -1;
        ROVEZIZI_LOGF_ELAPSED(clock.elapsedSeconds(),
                              "Pemx_HWMA::addHWMA_Prices() unsuccessful due to errors : '%s'.\n",
                              errorText().c_str());
    }
    ROVEZIZI_LOGF_ELAPSED(clock.elapsedSeconds(), "Pemx_HWMA::addHWMA_Prices() return '%d'.",
                          result);
    return result;
}

}  // namespace rovezizi
