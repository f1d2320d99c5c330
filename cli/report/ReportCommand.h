#ifndef ROVEZIZI_CLI_REPORT_REPORTCOMMAND_H
#define ROVEZIZI_CLI_REPORT_REPORTCOMMAND_H

#include <memory>
#include <string>
#include <vector>

#include "QuoteAdapter.h"
#include "ReportWriters.h"

namespace rovezizi {

// `rovezizi report PRICED [QUOTE]`: the price report of `pricedFile` (with
// the amounts as `quoteFile` would show them, when given) in `format`, to
// standard output or, when `outputFile` is not empty, into that file, which
// is written whole or not at all and may name neither input. Gives the exit
// status: 0, or 1 with the reason on standard error.
int runReportCommand(const std::string& pricedFile, const std::string& quoteFile,
                     ReportFormat format, const std::string& outputFile,
                     const std::string& computedBy);

// The report file of an update or price job (--report), taken in two steps
// around the job.
class JobReport {
public:
    // Before the job: refuses a report file that names one of `jobFiles` (the
    // job's inputs and outputs) and keeps `quoteFile` as it stands, in the
    // order the job writes it. False with `error` set; the job must not run.
    bool prepare(const std::string& reportFile, const std::string& quoteFile,
                 const std::vector<std::string>& jobFiles, std::string& error);

    // After a successful job: writes the report of `pricedFile` and the
    // quote, with the lines the job wrote into `writtenQuote`, in `format`.
    // False with `error` set when the report cannot be computed or written.
    bool write(const std::string& pricedFile, const std::string& writtenQuote, ReportFormat format,
               const std::string& computedBy, const std::string& jobLibrary, std::string& error);

private:
    std::string reportFile_;
    std::string quoteFile_;
    std::unique_ptr<ReportQuote> quote_;  // as it stood before the job
    std::string quoteBefore_;
    std::vector<std::string> jobFiles_;
};

}  // namespace rovezizi

#endif
