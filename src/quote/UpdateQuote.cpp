// The quote update job: writes the maintenance prices of a priced
// configuration into the configurator's text quote.
#include "quote/UpdateQuote.h"

#include <string>
#include <string_view>
#include <utility>

#include "job/ErrorTexts.h"
#include "job/JobFrame.h"
#include "job/JobOutput.h"
#include "log/DiagnosticLog.h"
#include "model/JobDump.h"
#include "model/PriceAnswers.h"
#include "model/PricedConfigurationReader.h"
#include "model/PricedProductWalk.h"
#include "quote/PricePlacement.h"
#include "quote/QuoteNotation.h"
#include "quote/TXT_Config.h"
#include "quote/TextQuoteReader.h"

namespace rovezizi {
namespace {

constexpr JobLogTexts kUpdateTexts = {
    "Pemx_HWMA::updateWithHWMA_Prices2() unsuccessful due to errors : '%s'.",
    "Pemx_HWMA::updateWithHWMA_Prices2() return '%d'.",
};

// Logs every product and feature priced `code` as the walk meets them.
class PricingExceptionLines : public ProductVisitor {
public:
    PricingExceptionLines(std::string_view code, const char* meaning)
        : code_(code), meaning_(meaning) {}

    void system(const HwmaSystem& /*system*/) override {}

    void product(const HwmaProduct& product) override {
        if (product.hwma == code_) logOne(product.name());
        for (const auto& feature : product.features()) {
            if (feature.hwma() == code_) logOne((product.name() + "-").append(feature.name()));
        }
    }

private:
    // The line names a feature when the name holds more than one "-": a
    // product's type and model hold one, a feature's name adds the second.
    void logOne(const std::string& name) const {
        const bool isFeature = name.find('-') != name.rfind('-');
        ROVEZIZI_LOGF("Pricing Exception : Encountered a HWMA price of '%s' for %s '%s'!\n",
                      meaning_, isFeature ? "feature" : "product", name.c_str());
    }

    std::string_view code_;
    const char* meaning_;
};

// Logs the products and features of the priced file priced "NF", then those
// priced "NA", then "NO"; the file is read again only when the systems'
// counts show such a price.
void logPricingExceptions(const HwmaConfig& config, const char* pricedFileName) {
    std::size_t exceptions = 0;
    for (const auto& system : config.systems()) exceptions += system->pricingExceptionCount();
    if (exceptions == 0) return;
    const std::pair<std::string_view, const char*> answers[] = {
        {kNotFound, "Not Found"}, {kNotAvailable, "Not Available"}, {kNotOffered, "Not Offered"}};
    for (const auto& [code, meaning] : answers) {
        PricingExceptionLines lines(code, meaning);
        walkProducts(config, pricedFileName, lines);
    }
}

// What the placement achieved: the systems whose prices were placed, and
// whether any line of the quote changed.
struct Placement {
    int updatedSystems = 0;
    bool placedAny = false;
};

// Reads the priced file and places its systems' prices and the summaries into
// `quote`, which shows readable amounts; a failure is stored in `job`.
Placement placePrices(JobState& job, HwmaConfig& config, TXT_Config& quote,
                      const char* pricedFileName) {
    Placement done;
    if (!readPricedConfiguration(job, config, pricedFileName, ProductDetail::systemSums)) {
        return done;
    }
    PricePlacer placer(quote, config);
    // A quote whose notation stays open fails before any system.
    if (!placer.status().ok()) job.setError(placer.status().text());
    // The systems are numbered 1, 2, ... in file order.
    for (const auto& system : config.systems()) {
        if (!placer.place(*system).ok()) break;
    }
    // A failure is kept in the placer's status, which is asked below.
    static_cast<void>(placer.finish(config.systems().size()));
    if (placer.summaryShowsNoPrice()) {
        ROVEZIZI_LOG(
            "Setting Service Totals to 'No Price' since configuration contains 'Not "
            "Found' service price(s).");
    }
    if (!job.hasError() && !placer.status().ok()) job.storeError(placer.status().text());
    done.updatedSystems = placer.updatedSystems();
    done.placedAny = placer.placedAny();
    return done;
}

// Writes the updated quote to the planned output, unless the job failed or
// nothing was placed.
void writeUpdatedQuote(JobState& job, JobOutput& output, const TXT_Config& quote,
                       const Placement& done) {
    if (job.hasError()) return;
    if (done.updatedSystems == 0) {
        job.setError(errors::kZeroTotal);
    } else if (!done.placedAny) {
        job.setError(errors::kNothingPlaced);
    } else if (job.openOutput(output) && !quote.writeTextQuote(output.stream())) {
        job.setError(errors::unableToWrite(output.reportName()));
    }
}

}  // namespace

int updateQuote(JobState& job, HwmaConfig& config, const char* textQuoteName,
                const char* pricedFileName, const char* outputName) {
    JobFrame frame(job, kUpdateTexts);
    config.clear();
    if (textQuoteName == nullptr || pricedFileName == nullptr) return frame.rejectParameters();
    frame.enter("Pemx_HWMA::updateWithHWMAPrices2(" + quotedName(textQuoteName) + "," +
                quotedName(pricedFileName) + "," + quotedName(outputName) + ") entry.\n");

    // Decided before the quote is read; the output is written only at the end.
    JobOutput output;
    const bool planned = job.planOutput(output, textQuoteName, outputName, {pricedFileName});

    TXT_Config quote;
    Placement done;
    if (planned && readTextQuote(job, quote, textQuoteName)) {
        if (showsReadableAmounts(quote)) {
            done = placePrices(job, config, quote, pricedFileName);
        } else {
            job.setError(errors::kNoPricesInQuote);
        }
    }
    if (loggingOn()) logPricingExceptions(config, pricedFileName);
    writeUpdatedQuote(job, output, quote, done);
    job.finishOutput(output);

    return frame.finish(done.updatedSystems,
                        [&job, &config, pricedFileName](StreamedLogLine& line) {
                            writeJobDump(job, config, pricedFileName,
                                         [&line](std::string_view piece) { line.append(piece); });
                        });
}

}  // namespace rovezizi
