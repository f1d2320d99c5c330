#ifndef ROVEZIZI_CLI_REPORT_REPORTBUILDER_H
#define ROVEZIZI_CLI_REPORT_REPORTBUILDER_H

#include <string>

#include "PriceReport.h"
#include "QuoteAdapter.h"

namespace rovezizi {

// Takes the report as it is computed: the order first, then each system in
// file order, then the summary. A writer that puts each part out as it comes
// keeps no more than one system in memory.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual void begin(const ReportOrder& order) = 0;
    virtual void system(const ReportSystem& system) = 0;
    virtual void end(const ReportSummary& summary) = 0;
};

// What a report is computed from.
struct ReportRequest {
    std::string pricedFile;
    std::string quoteFile;  // empty: plain amounts only
    std::string computedBy;
    std::string jobLibrary;  // the library that ran the job; empty: none
    // For the report of a job just run: the quote as it was before the job
    // (its lines in the order the job writes them) and the quote the job
    // wrote; the lines that differ are reported as written. Both empty
    // otherwise.
    std::string quoteBefore;
    std::string quoteAfter;
    bool withWrittenLines = false;
    // The quote `quoteFile` already read (a job may since have replaced the
    // file); nullptr: it is read now.
    ReportQuote* quote = nullptr;
};

// Computes the price report of `request` into `sink`, reading the priced
// file and the quote as the update job reads them, with the update's own
// totals and placement; nothing is written but what the sink writes. Gives
// false with `error` set when the priced file or the quote cannot be read
// (the sink may have had part of the report then).
bool buildReport(const ReportRequest& request, ReportSink& sink, std::string& error);

}  // namespace rovezizi

#endif
