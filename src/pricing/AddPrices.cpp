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

    const bool useTemporary = replacesInput(inputName, outputName);
    const std::string writeName =
        useTemporary ? temporaryNameFor(inputName, {inputName}) : std::string(outputName);

    int result = 0;
    std::ifstream input;
    std::ofstream output;
    if (openFiles(inputName, input, writeName.c_str(), output)) {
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
                    writeRecord(output, line, writeName);
                    break;
                }
                case AddAction::addCurrency: {
                    const TextRecord currency(currencyText(*this, context), "EMA");
                    writeRecord(output, line, writeName);
                    writeRecord(output, std::string_view(currency.text(), currency.length()),
                                writeName);
                    break;
                }
                case AddAction::priceProduct:
                    if (priceProductRecord(*this, TextRecord(record), context, output, writeName)) {
                        ++result;
                    }
                    break;
                case AddAction::keepMachine:
                    context.keptMachine = KeptMachine(record);
                    writeRecord(output, line, writeName);
                    break;
                default:
                    writeRecord(output, line, writeName);
                    break;
            }
        }
        if (!hasError()) checkReadComplete(input, inputName);
        input.close();
        closeOutput(output, writeName);
    }

    if (!hasError() && useTemporary && !replaceInputWith(writeName, inputName)) result = -1;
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
