// The add-prices job: copies a configuration report file record by record and
// adds a currency text record and the priced product text records.
#include "pricing/AddPrices.h"

#include <string>
#include <string_view>
#include <utility>

#include "job/JobFrame.h"
#include "job/JobOutput.h"
#include "pricing/AddJobRules.h"
#include "pricing/CurrencyText.h"
#include "pricing/KeptMachine.h"
#include "pricing/ProductPricing.h"
#include "records/BlockLineReader.h"
#include "records/ConfigRecord.h"
#include "records/HeaderRecord.h"
#include "records/TextRecord.h"

namespace rovezizi {
namespace {

constexpr JobLogTexts kAddTexts = {
    "Pemx_HWMA::addHWMA_Prices() unsuccessful due to errors : '%s'.\n",
    "Pemx_HWMA::addHWMA_Prices() return '%d'.",
};

// The country's currency conventions as the text of the currency record. The
// values stay empty when the pricing library could not tell them.
std::string askedCurrencyText(JobState& job, const PricingContext& context) {
    char currency[kCurrencySymbolSize];
    char thousand[kThousandSeparatorSize];
    char decimal[kDecimalSeparatorSize];
    PriceService::getCurrencyData(job, context.country.c_str(), context.language.c_str(), currency,
                                  thousand, decimal);
    return currencyText(currency, thousand, decimal);
}

// One copy of a configuration report file with prices added.
class PricedCopy {
public:
    PricedCopy(JobState& job, PriceService& prices, std::string writeName)
        : job_(job), prices_(prices), writeName_(std::move(writeName)) {}

    // Takes the line just read (the header already checked) and writes
    // what the rules make of it. False when a write failed or the product
    // price call left an error (nothing is written for that product); a
    // price call's error stays pending in the job, which stops the copy.
    bool take(std::string_view line, std::ostream& output) {
        const int type = ConfigRecord::typeCodeOf(line);
        // Most records are copied as they were read, straight from the
        // read block: only those that are looked into are made a record.
        if (AddJobRules::readsRecord(type)) record_.assignLine(line);
        const ConfigRecord& record = record_;
        switch (rules_.next(record, type)) {
            case AddAction::readHeader: {
                const HeaderRecord header(record);
                context_.country = header.countryCode();
                context_.pb = header.pbCode();
                context_.language = header.languageCode();
                return write(output, line);
            }
            case AddAction::addCurrency: {
                const TextRecord currency(askedCurrencyText(job_, context_), "EMA");
                const bool wroteLine = write(output, line);
                return write(output, std::string_view(currency.text(), currency.length())) &&
                       wroteLine;
            }
            case AddAction::dropCurrency:
                context_.pricedBefore = true;
                return true;
            case AddAction::priceProduct: {
                const Result<PricedProduct> product =
                    pricer_.price(job_, prices_, record, context_);
                if (!product.ok()) return false;
                if (product.value.priced) ++pricedProducts_;
                return write(output, product.value.text);
            }
            case AddAction::keepMachine:
                context_.keptMachine = KeptMachine(record);
                return write(output, line);
            default:
                return write(output, line);
        }
    }

    int pricedProducts() const { return pricedProducts_; }

private:
    bool write(std::ostream& output, std::string_view text) {
        return job_.writeRecord(output, text, writeName_);
    }

    JobState& job_;
    PriceService& prices_;
    const std::string writeName_;
    PricingContext context_;
    AddJobRules rules_;
    ConfigRecord record_;
    ProductPricer pricer_;
    int pricedProducts_ = 0;
};

}  // namespace

int addPrices(JobState& job, PriceService& prices, const char* inputName, const char* outputName) {
    JobFrame frame(job, kAddTexts);
    if (inputName == nullptr) return frame.rejectParameters();
    frame.enter("Pemx_HWMA::addHWMA_Prices(" + quotedName(inputName) + "," +
                quotedName(outputName) + ") entry.\n");

    int result = 0;
    InputFile input;
    JobOutput output;
    if (job.planOutput(output, inputName, outputName, {}) && job.openInput(inputName, input) &&
        job.openOutput(output)) {
        PricedCopy copy(job, prices, output.reportName());
        BlockLineReader lines(input);
        std::string_view line;
        while (!job.hasError() && job.readLine(lines, line)) {
            if (job.recsIn == 1 && ConfigRecord::typeCodeOf(line) != HeaderRecord::kTypeCode) {
                job.reportBadHeader(inputName);
                break;
            }
            if (!copy.take(line, output.stream())) break;
        }
        if (!job.hasError()) job.checkReadComplete(input, inputName);
        result = copy.pricedProducts();
    }
    // Closed before the result takes the input's place, which some systems
    // refuse for an open file.
    input.close();
    job.finishOutput(output);
    return frame.finish(result);
}

}  // namespace rovezizi
