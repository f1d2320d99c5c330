/*
 * Runs the price report in two settings: as a command over files that already exist, and around an
 * update or price job. Both fill a ReportRequest and meet in writeReport, which picks the writer
 * for the format and lets buildReport drive it. For a job the order matters: prepare reads the
 * quote before the job can replace it, and write then joins that earlier quote with the lines the
 * job wrote.
 */
#include "ReportCommand.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "ReportBuilder.h"
#include "job/ErrorTexts.h"
#include "job/JobOutput.h"
#include "job/JobState.h"
#include "platform/FileIdentity.h"

namespace rovezizi {
namespace {

// The first of `files` that `name` names, or nullptr.
const std::string* namedAmong(const std::string& name, const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        // Empty names are skipped because a report without a quote passes an empty quote name in
        // the list.
        if (!file.empty() && namesSameFile(name, file)) return &file;
    }
    return nullptr;
}

// Builds the report of `request` into `fileName` (standard output when
// empty); the file gets the report whole or, after a failure, stays as it
// was. `filesRead` are what the report reads, which no temporary name may
// name.
bool writeReport(const ReportRequest& request, ReportFormat format, const std::string& fileName,
                 const std::vector<std::string>& filesRead, std::string& error) {
    // Standard output gets the report as it is computed, so a failure halfway leaves the first
    // part already printed.
    if (fileName.empty()) {
        const auto sink = reportWriter(format, std::cout);
        const bool built = buildReport(request, *sink, error);
        std::cout.flush();
        // The stream's error is set only when the build succeeded, so it never replaces the reason
        // buildReport gave.
        if (built && !std::cout.good()) error = "cannot write to standard output";
        return built && std::cout.good();
    }
    JobOutput output;
    Status status = output.plan(fileName, false, filesRead);
    if (status.ok()) status = output.open();
    if (!status.ok()) {
        error = status.text();
        return false;
    }
    const auto sink = reportWriter(format, output.stream());
    bool done = buildReport(request, *sink, error);
    // The flush comes before the commit so that a failed write, such as on a full disk, is noticed
    // while the output can still be abandoned.
    if (done && !output.stream().flush()) {
        error = errors::unableToWrite(fileName);
        done = false;
    }
    if (done) {
        status = output.commit();
        if (!status.ok()) error = status.text();
        return status.ok();
    }
    output.abandon();
    return false;
}

// Reads in binary mode, so line ends arrive unchanged. An empty file gives an empty text and true;
// `text` is left alone on failure.
bool readWhole(const std::string& fileName, std::string& text, std::string& error) {
    std::ifstream input(fileName, std::ios::binary);
    if (!input) {
        error = errors::unableToOpen(fileName);
        return false;
    }
    std::ostringstream bytes;
    bytes << input.rdbuf();
    if (input.bad()) {
        error = errors::unableToRead(fileName);
        return false;
    }
    text = bytes.str();
    return true;
}

}  // namespace

int runReportCommand(const std::string& pricedFile, const std::string& quoteFile,
                     ReportFormat format, const std::string& outputFile,
                     const std::string& computedBy) {
    const std::vector<std::string> inputs{pricedFile, quoteFile};
    std::string error;
    // Checked before any output is opened, since writing the report over an input would destroy
    // what it is computed from.
    if (!outputFile.empty() && namedAmong(outputFile, inputs) != nullptr) {
        error = errors::outputNamesInput(outputFile);
    } else {
        ReportRequest request;
        request.pricedFile = pricedFile;
        request.quoteFile = quoteFile;
        request.computedBy = computedBy;
        if (writeReport(request, format, outputFile, inputs, error)) return 0;
    }
    std::fprintf(stderr, "rovezizi: %s\n", error.c_str());
    return 1;
}

bool JobReport::prepare(const std::string& reportFile, const std::string& quoteFile,
                        const std::vector<std::string>& jobFiles, std::string& error) {
    if (namedAmong(reportFile, jobFiles) != nullptr) {
        error = "The report '" + reportFile + "' names a file that the job reads or writes";
        return false;
    }
    reportFile_ = reportFile;
    quoteFile_ = quoteFile;
    jobFiles_ = jobFiles;
    // This job state serves only to read the quote and to carry the error text if that fails.
    JobState job(JobState::LogSwitch::leftAlone);
    quote_ = std::make_unique<ReportQuote>();
    if (!quote_->read(job, quoteFile)) {
        error = job.errorText();
        return false;
    }
    quoteBefore_ = quote_->text();
    return true;
}

bool JobReport::write(const std::string& pricedFile, const std::string& writtenQuote,
                      ReportFormat format, const std::string& computedBy,
                      const std::string& jobLibrary, std::string& error) {
    ReportRequest request;
    request.pricedFile = pricedFile;
    request.quoteFile = quoteFile_;
    request.computedBy = computedBy;
    request.jobLibrary = jobLibrary;
    // The text is moved out, so each write needs its own prepare before it.
    request.quoteBefore = std::move(quoteBefore_);
    request.withWrittenLines = true;
    // The quote as it was before the job, read in prepare: an update in
    // place has replaced the file since.
    request.quote = quote_.get();
    // Read before writeReport opens anything, so a failure here leaves an existing report file
    // untouched.
    if (!readWhole(writtenQuote, request.quoteAfter, error)) return false;
    std::vector<std::string> filesRead = jobFiles_;
    filesRead.push_back(pricedFile);
    return writeReport(request, format, reportFile_, filesRead, error);
}

}  // namespace rovezizi
