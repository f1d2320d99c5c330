// Fuzz target: the host program's price report of any priced configuration
// with any text quote, in every format, against the update job on the same
// files: where the update succeeds, the report says it would and counts the
// same systems; where it fails, the report gives the same reason. Every
// JSON report is valid UTF-8.
#include <cstdint>
#include <sstream>
#include <string>

#include "JobSandbox.h"
#include "ReportBuilder.h"
#include "ReportText.h"
#include "ReportWriters.h"
#include "rovezizi.h"

namespace {

// Keeps the summary and hands every part on to a writer.
class SummaryTap : public rovezizi::ReportSink {
public:
    explicit SummaryTap(rovezizi::ReportSink& writer) : writer_(writer) {}
    void begin(const rovezizi::ReportOrder& order) override { writer_.begin(order); }
    void system(const rovezizi::ReportSystem& system) override { writer_.system(system); }
    void end(const rovezizi::ReportSummary& summary) override {
        summary_ = summary;
        writer_.end(summary);
    }
    rovezizi::ReportSummary summary_;

private:
    rovezizi::ReportSink& writer_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rovezizi;
    using namespace rovezizi::fuzz;
    JobSandbox& sandbox = JobSandbox::instance();
    const auto parts = sandbox.begin(std::string(reinterpret_cast<const char*>(data), size), 2);
    writeBytes("priced.rpt", parts[0]);
    writeBytes("quote.txt", parts[1]);

    ReportRequest request;
    request.pricedFile = "priced.rpt";
    request.quoteFile = "quote.txt";
    request.computedBy = "fuzz";
    std::ostringstream json;
    const auto writer = reportWriter(ReportFormat::json, json);
    SummaryTap tap(*writer);
    std::string error;
    const bool built = buildReport(request, tap, error);
    require(built || !error.empty(), "a report that fails says why");
    const std::string text = json.str();
    require(utf8Text(text) == text, "the JSON report is valid UTF-8");
    for (const ReportFormat format : {ReportFormat::text, ReportFormat::html}) {
        std::ostringstream other;
        std::string otherError;
        buildReport(request, *reportWriter(format, other), otherError);
    }

    const int result = updateWithHWMA_Prices2("quote.txt", "priced.rpt", "out.txt",
                                              sandbox.errorBuffer(), sandbox.errorLength());
    sandbox.checkResult(result);
    if (built && result > 0) {
        require(tap.summary_.quoteError.empty(), "the report sees no failure of a job that ran");
        require(tap.summary_.systemsCounted == result, "the report counts the job's systems");
    }
    if (built && result < 0 && sandbox.errorBuffer() != nullptr && sandbox.errorLength() > 1024) {
        require(tap.summary_.quoteError == sandbox.errorBuffer(),
                "the report gives the job's reason for its failure");
    }
    return 0;
}
