// The quote update job: writes the maintenance prices of a priced
// configuration into the configurator's text quote.
#include "quote/UpdateQuote.h"

#include <string>

#include "job/ErrorTexts.h"
#include "job/JobFrame.h"
#include "job/JobOutput.h"
#include "log/DiagnosticLog.h"
#include "model/JobDump.h"
#include "model/PricedConfigurationReader.h"
#include "quote/FeaturePrice.h"
#include "quote/QuoteNotation.h"
#include "quote/ServiceTotals.h"
#include "quote/TXT_Config.h"
#include "quote/TextQuoteReader.h"

namespace rovezizi {
namespace {

constexpr JobLogTexts kUpdateTexts = {
    "Pemx_HWMA::updateWithHWMA_Prices2() unsuccessful due to errors : '%s'.",
    "Pemx_HWMA::updateWithHWMA_Prices2() return '%d'.",
};

// Logs every product and feature priced with `code`.
void logPricingExceptions(const HwmaConfig& config, const std::string& code, const char* meaning) {
    const auto logOne = [meaning](const std::string& name) {
        const bool isFeature = name.find('-') != name.rfind('-');
        ROVEZIZI_LOGF("Pricing Exception : Encountered a HWMA price of '%s' for %s '%s'!\n",
                      meaning, isFeature ? "feature" : "product", name.c_str());
    };
    for (const auto& system : config.systems()) {
        for (const auto& product : system->products()) {
            if (product.hwma == code) logOne(product.name());
            for (const auto& feature : product.features()) {
                if (feature.hwma() == code) logOne((product.name() + "-").append(feature.name()));
            }
        }
    }
}

// What the job placed into the quote so far.
struct SystemPlacement {
    int updatedSystems = 0;
    bool notFoundSeen = false;
    bool placedAny = false;
    double extendedSum = 0.0;
};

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
    SystemPlacement placement;
    QuoteForm form;
    const auto keepError = [&job](const Status& status) {
        if (!status.ok()) job.storeError(status.text());
    };
    const auto quoteForm = [&form](double value) { return formatInNotation(value, form.notation); };
    // The feature line shows the amount without its currency.
    const auto featureForm = [&form](double value) {
        return formatWithoutCurrency(value, form.notation);
    };

    if (planned && readTextQuote(job, quote, textQuoteName)) {
        if (!showsReadableAmounts(quote)) {
            job.setError(errors::kNoPricesInQuote);
        } else if (readPricedConfiguration(job, config, pricedFileName,
                                           ProductDetail::systemSums)) {
            quote.setCountry(config.country);
            const Result<QuoteForm> learnt = quoteFormOf(quote, {config.thousand, config.decimal});
            if (!learnt.ok()) job.setError(learnt.status.text());
            form = learnt.value;
            // The systems are numbered 1, 2, ... in file order.
            const std::size_t systemCount = config.systems().size();
            for (const auto& each : config.systems()) {
                if (job.hasError()) break;
                const HwmaSystem& system = *each;
                const std::int32_t number = system.id();
                const std::string feature = system.maintenanceFeature();
                const auto quoteNumber = static_cast<std::uint32_t>(number);
                if (system.notFoundCount() != 0) {
                    placement.notFoundSeen = true;
                    ++placement.updatedSystems;
                    const Result<bool> placed =
                        setFeaturePrice(quote, quoteNumber, feature, "Not Found", form.count);
                    keepError(placed.status);
                    if (placed.value) {
                        placement.placedAny = true;
                        if (systemCount > 1) {
                            keepError(setServiceTotals(quote.findOrAddSystem(quoteNumber).totals,
                                                       "No Price", form.count));
                        }
                    }
                    continue;
                }
                const double unitTotal = config.hwmaTotal(number) + config.wsuTotal(number);
                if (unitTotal == 0.0) continue;
                ++placement.updatedSystems;
                const Result<bool> placed = setFeaturePrice(quote, quoteNumber, feature,
                                                            featureForm(unitTotal), form.count);
                keepError(placed.status);
                if (placed.value) {
                    placement.placedAny = true;
                    // The system numbered `number` is this one (numbers are
                    // unique), so its totals are the unit total's: summed once.
                    const double extended = unitTotal * system.qty();
                    if (extended != 0.0) {
                        if (systemCount > 1) {
                            keepError(setServiceTotals(quote.findOrAddSystem(quoteNumber).totals,
                                                       quoteForm(extended), form.count));
                        }
                        placement.extendedSum += extended;
                    }
                }
            }
            if (!job.hasError()) {
                if (placement.notFoundSeen || quote.hasNotFoundPrices()) {
                    const Status status = setServiceTotals(quote.summaries, "No Price", form.count);
                    if (status.ok()) placement.placedAny = true;
                    ROVEZIZI_LOG(
                        "Setting Service Totals to 'No Price' since configuration contains 'Not "
                        "Found' service price(s).");
                    keepError(status);
                } else if (placement.extendedSum != 0.0) {
                    const Status status = setServiceTotals(
                        quote.summaries, quoteForm(placement.extendedSum), form.count);
                    if (status.ok()) placement.placedAny = true;
                    keepError(status);
                }
            }
        }
    }

    if (logInitialised()) {
        logPricingExceptions(config, "NF", "Not Found");
        logPricingExceptions(config, "NA", "Not Available");
        logPricingExceptions(config, "NO", "Not Offered");
    }

    if (!job.hasError()) {
        if (placement.updatedSystems == 0) {
            job.setError(errors::kZeroTotal);
        } else if (!placement.placedAny) {
            job.setError(errors::kNothingPlaced);
        } else {
            if (job.openOutput(output) && !quote.writeTextQuote(output.stream())) {
                job.setError(errors::unableToWrite(output.reportName()));
            }
        }
    }
    job.finishOutput(output);

    return frame.finish(placement.updatedSystems,
                        [&job, &config] { return jobDumpText(job, config); });
}

}  // namespace rovezizi
