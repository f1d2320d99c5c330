// rovezizi: the command-line host. It loads the ROVEZIZI library at run time,
// as the configurator does, calls one export and tells what the result means.
#include "rovezizi.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "ConfigInspection.h"
#include "EligibilityAnswer.h"
#include "LoadedLibraries.h"
#include "ReportCommand.h"
#include "job/ErrorTexts.h"
#include "platform/DynamicLibrary.h"

namespace {

// The exports as the public header declares them; found at run time.
using AddPrices = decltype(&addHWMA_Prices);
using ContainsData = decltype(&containsHWMA_Data);
using UpdateQuote = decltype(&updateWithHWMA_Prices2);

// Returned for a bad command line, for a library that does not load and for a missing export, as
// the last lines of kHelp promise; a failed job returns 1 instead.
constexpr int kUsageError = 2;
// Passed to the exports together with the buffer, so the declared array size and the length they
// are told stay the same.
constexpr int kErrorBufferSize = 4096;

// Goes to standard error after a usage error and to standard output for --help, where kHelp
// follows it.
const char* const kUsage =
    "usage: rovezizi [--library PATH] check   CONFIG\n"
    "       rovezizi [--library PATH] add     CONFIG [OUTPUT]\n"
    "       rovezizi [--library PATH] update  QUOTE PRICED [OUTPUT]\n"
    "       rovezizi [--library PATH] price   QUOTE CONFIG [OUTPUT]\n"
    "       rovezizi inspect CONFIG\n"
    "       rovezizi report  PRICED [QUOTE] [--format text|json|html] [--output FILE]\n"
    "       rovezizi --help | --version\n";

// Starts with a blank line because it is printed directly after kUsage. The exit statuses in its
// last paragraph must be kept in step with kUsageError and with the values the run functions
// return.
const char* const kHelp =
    "\n"
    "Adds hardware maintenance (HWMA) and warranty-period service (WSU) prices to a\n"
    "configuration report file and carries them into the order's text quote.\n"
    "\n"
    "  check CONFIG                 may CONFIG carry maintenance prices, and which rule\n"
    "                               decided (the country, an upgrade section, products\n"
    "                               of several systems, no products)\n"
    "  add CONFIG [OUTPUT]          price CONFIG into OUTPUT (without OUTPUT: in place)\n"
    "  update QUOTE PRICED [OUTPUT] write the prices of the priced configuration PRICED\n"
    "                               into QUOTE, or into OUTPUT\n"
    "  price QUOTE CONFIG [OUTPUT]  both in one call; the priced configuration is\n"
    "                               left as CONFIG$$$\n"
    "  inspect CONFIG               list every record of CONFIG with its fields and\n"
    "                               what the add job does with it (loads no library)\n"
    "  report PRICED [QUOTE]        where every price of the priced configuration\n"
    "                               comes from and what the quote shows for it\n"
    "                               (loads no library, writes nothing but the report)\n"
    "  --format text|json|html      the report's form (default text)\n"
    "  --output FILE                the report command's file (default: standard output)\n"
    "  --report FILE                with update or price: the report of the job just\n"
    "                               run, with the lines it wrote into the quote\n"
    "  --library PATH               the ROVEZIZI library to load (default: the one\n"
    "                               beside this program, then the install's, then\n"
    "                               the standard search)\n"
    "  --version                    this program's version, and the full names of\n"
    "                               the ROVEZIZI library (with its version) and of\n"
    "                               the pricing library that the jobs would use\n"
    "  --                           ends the options: a file name after it may start\n"
    "                               with '-'\n"
    "\n"
    "Options may stand anywhere. Exit status: 0 success, 1 the job failed (the\n"
    "reason on standard error), 2 wrong usage, or the library cannot be loaded or\n"
    "lacks an export.\n";

// Returns the status so that main can end with it in one statement. loadRovezizi also uses this
// function's address to find the program's own path.
int usageError(const std::string& reason) {
    std::fprintf(stderr, "rovezizi: %s\n", reason.c_str());
    std::fputs(kUsage, stderr);
    return kUsageError;
}

// The loader's own reason, on a line of its own after the message that
// names what failed; nothing when the platform's message already says all.
void printLoaderMessage(const std::string& message) {
    if (!message.empty()) std::fprintf(stderr, "rovezizi: loader: %s\n", message.c_str());
}

// Keeps the trailing separator, so a file name can be appended directly: "/opt/bin/rovezizi" gives
// "/opt/bin/". A path without a separator gives an empty text, and the appended name is then
// relative. Both kinds of slash count as separators.
std::string folderOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

// The library named on the command line, else the one beside this program,
// else the one in the install's library folder beside this program's
// folder, else whatever the standard search finds.
// `loaderMessages` gets the loader's text of each failed try.
rovezizi::LibraryHandle loadRovezizi(const std::string& named, std::string& tried,
                                     std::vector<std::string>& loaderMessages) {
    // The loader's text is fetched straight after the failed load, before another try is made, so
    // that each stored message belongs to its own attempt.
    const auto attempt = [&loaderMessages](const std::string& name) {
        rovezizi::LibraryHandle library = rovezizi::loadLibrary(name.c_str());
        if (library == nullptr) loaderMessages.push_back(rovezizi::loaderMessage());
        return library;
    };
    // A library named by the user ends the search here even when it fails to load; falling through
    // would quietly run the job with a different library.
    if (!named.empty()) {
        tried = named;
        return attempt(named);
    }
    // The address of a function compiled into this program identifies the module whose path is
    // wanted, so the search does not depend on the current folder or on argv[0].
    const std::string folder =
        folderOf(rovezizi::modulePathOf(reinterpret_cast<const void*>(&usageError)));
    const std::string beside = folder + "ROVEZIZI";
    tried = beside;
    if (rovezizi::LibraryHandle library = attempt(beside)) return library;
    // The folder is fixed at build time and appended to the program's own folder, so it has to be
    // relative to that. An empty setting skips this try and leaves it out of the tried text.
    const std::string installedFolder(ROVEZIZI_INSTALLED_LIBRARY_FOLDER);
    if (!installedFolder.empty()) {
        const std::string installed = folder + installedFolder + "/ROVEZIZI";
        tried += ", " + installed;
        if (rovezizi::LibraryHandle library = attempt(installed)) return library;
    }
    // For a program in /opt/bin and an installed folder of ../lib, tried now reads
    // "/opt/bin/ROVEZIZI, /opt/bin/../lib/ROVEZIZI and ROVEZIZI by the standard search".
    tried += " and ROVEZIZI by the standard search";
    return attempt("ROVEZIZI");
}

// The cast checks nothing, so Function must match the export's real signature; the aliases derived
// from the public header provide that. Callers compare the result with null before the first call.
template <typename Function>
Function exportOf(rovezizi::LibraryHandle library, const char* name) {
    return reinterpret_cast<Function>(rovezizi::findSymbol(library, name));
}

// A job's failure: its error text, and for a pricing library that could not
// be loaded the loader's own reason (the library's text keeps its fixed form).
int failed(const char* errorText) {
    std::fprintf(stderr, "rovezizi: %s\n", errorText);
    // The loader is asked only when the error text marks a load failure; after another failure its
    // message would have nothing to do with the reason printed above. runInspect and the report
    // preparation end here too, with texts that do not come from an export.
    if (rovezizi::errors::isLoadFailure(errorText)) {
        printLoaderMessage(rovezizi::loaderMessage());
    }
    return 1;
}

// The library lacks an export: it is not the library this program is for,
// which the documentation counts with the loading errors.
int missingExport(const char* name) {
    std::fprintf(stderr, "rovezizi: the library has no export %s\n", name);
    printLoaderMessage(rovezizi::loaderMessage());
    return kUsageError;
}

// Null stands for an output name that was not given. The index is the number of input files before
// it: 1 for add, 2 for update and price.
const char* orInPlace(const std::vector<const char*>& files, std::size_t index) {
    return files.size() > index ? files[index] : nullptr;
}

// The rule that gave the check's answer, found by reading the file here by
// the check's own rules, record by record up to where the check stops; empty
// when the file cannot be read again (a FIFO or a device is not read twice)
// or a read fails.
std::string eligibilityReasonOf(const char* fileName) {
    std::error_code unknown;
    // The overload with an error code returns false for a missing or unreachable file instead of
    // throwing, so such a file merely leaves the reason empty.
    if (!std::filesystem::is_regular_file(fileName, unknown)) return std::string();
    std::ifstream input(fileName);
    rovezizi::EligibilityAnswer answer;
    if (!input.good() || !rovezizi::answerEligibility(input, fileName, answer)) {
        return std::string();
    }
    return answer.reason;
}

// The verdict comes from the library; the reason comes from a second reading of the file in this
// program. If that reading gives nothing, the line ends after the number, as in "a.rpt: not
// eligible for maintenance prices (0)". Both verdicts end with status 0, so a calling script must
// read the text to tell them apart.
int runCheck(rovezizi::LibraryHandle library, const std::vector<const char*>& files) {
    const auto check = exportOf<ContainsData>(library, "containsHWMA_Data");
    if (check == nullptr) return missingExport("containsHWMA_Data");
    // Zeroed so that failed still gets a terminated text if the export returns a negative result
    // without writing one.
    char error[kErrorBufferSize] = {0};
    const int result = check(files[0], error, kErrorBufferSize);
    if (result < 0) return failed(error);
    const std::string reason = eligibilityReasonOf(files[0]);
    std::printf("%s: %s for maintenance prices (%d)%s%s\n", files[0],
                result == 1 ? "eligible" : "not eligible", result, reason.empty() ? "" : ": ",
                reason.c_str());
    std::printf("%s\n", rovezizi::describePricingLibrary(library).c_str());
    return 0;
}

// The export receives the output name exactly as given, null included. A negative result is a
// failure, and any other is printed as the number of products, so 0 is reported as "0 products
// priced" with status 0.
int runAdd(rovezizi::LibraryHandle library, const std::vector<const char*>& files) {
    const auto add = exportOf<AddPrices>(library, "addHWMA_Prices");
    if (add == nullptr) return missingExport("addHWMA_Prices");
    const char* output = orInPlace(files, 1);
    char error[kErrorBufferSize] = {0};
    const int result = add(files[0], output, error, kErrorBufferSize);
    if (result < 0) return failed(error);
    // An empty output name counts as in place just like a missing one, so the message names the
    // input file in both cases.
    const bool inPlace = output == nullptr || *output == '\0';
    std::printf("%d product%s priced; priced copy written to %s\n", result, result == 1 ? "" : "s",
                inPlace ? files[0] : output);
    return 0;
}

int runInspect(const char* fileName) {
    const rovezizi::Status inspected = rovezizi::inspectConfiguration(fileName, std::cout);
    // Flushed before the state is tested, because a write error such as a full disk may show only
    // when the buffered text leaves the program.
    std::cout.flush();
    if (!inspected.ok()) return failed(inspected.text().c_str());
    return std::cout.good() ? 0 : failed("cannot write to standard output");
}

// Handed to the report command and to the report written after a job, so both name the same
// program and version.
const std::string kComputedBy = std::string("rovezizi ") + ROVEZIZI_VERSION;

// Text stands when the command line names no format; otherwise reportFormatNamed sets the value
// through its second argument.
rovezizi::ReportFormat reportFormatOf(const rovezizi::CommandLine& line) {
    rovezizi::ReportFormat format = rovezizi::ReportFormat::text;
    if (!line.format.empty()) rovezizi::reportFormatNamed(line.format, format);
    return format;
}

// Serves update and price, which differ in the export called and in where the priced configuration
// ends up. With --report the order is fixed: prepare, run the job, then write. A failed prepare
// returns before the export is called, whereas a failed write comes after the job has put its
// files in place.
int runUpdate(rovezizi::LibraryHandle library, const std::vector<const char*>& files,
              const char* exportName, const rovezizi::CommandLine& line) {
    const auto update = exportOf<UpdateQuote>(library, exportName);
    if (update == nullptr) return missingExport(exportName);
    const char* output = orInPlace(files, 2);
    const bool inPlace = output == nullptr || *output == '\0';
    // The one-call job leaves its priced configuration beside the input.
    const bool prices = std::strcmp(exportName, "updateWithHWMA_Prices") == 0;
    // For price with CONFIG a.rpt the report reads a.rpt$$$; for update the second file is already
    // the priced configuration.
    const std::string priced = prices ? std::string(files[1]) + "$$$" : std::string(files[1]);
    rovezizi::JobReport report;
    std::string reportError;
    // Must run before the export: an in-place job replaces files[0], and the quote as it was could
    // no longer be read afterwards.
    if (!line.report.empty() &&
        !report.prepare(line.report, files[0], {files[0], files[1], priced, inPlace ? "" : output},
                        reportError)) {
        return failed(reportError.c_str());
    }
    char error[kErrorBufferSize] = {0};
    const int result = update(files[0], files[1], output, error, kErrorBufferSize);
    if (result < 0) return failed(error);
    std::printf("%d system%s priced in the quote; written to %s\n", result, result == 1 ? "" : "s",
                inPlace ? files[0] : output);
    if (line.report.empty()) return 0;
    // Pushes out the job's success line first, so that it stands before a report error on
    // unbuffered standard error even when both streams go to one file.
    std::fflush(stdout);
    // Reads what the job has just written, so the quote is the output file, or files[0] when in
    // place. The address of the export yields the path of the library that did the work, not of
    // this program.
    if (!report.write(priced, inPlace ? files[0] : output, reportFormatOf(line), kComputedBy,
                      rovezizi::modulePathOf(reinterpret_cast<const void*>(update)), reportError)) {
        std::fprintf(stderr, "rovezizi: the job's files are written; the report is not: %s\n",
                     reportError.c_str());
        // The status is 1 although the quote is complete; only the message tells this case from a
        // failed job.
        return 1;
    }
    std::printf("report written to %s\n", line.report.c_str());
    return 0;
}

}  // namespace

// The order of the steps decides what needs the library: help, inspect and report return before it
// is loaded, version tries to load it but does without, and the remaining commands stop when it is
// not found.
int main(int argc, char** argv) {
    rovezizi::CommandLine line;
    const rovezizi::Status parsed = rovezizi::parseCommandLine(argc - 1, argv + 1, line);
    if (!parsed.ok()) return usageError(parsed.text());
    if (line.request == rovezizi::HostRequest::help) {
        std::fputs(kUsage, stdout);
        std::fputs(kHelp, stdout);
        return 0;
    }
    std::string tried;
    std::vector<std::string> loaderMessages;
    if (line.request == rovezizi::HostRequest::version) {
        std::printf("rovezizi %s\n", ROVEZIZI_VERSION);
        // A library that is not found is part of the answer here and not an error, so the status
        // stays 0 and the loader's messages are not printed.
        if (rovezizi::LibraryHandle library = loadRovezizi(line.library, tried, loaderMessages)) {
            std::printf("%s\n%s\n", rovezizi::describeRovezizi(library).c_str(),
                        rovezizi::describePricingLibrary(library).c_str());
        } else {
            std::printf("ROVEZIZI library: not found (tried %s)\n", tried.c_str());
        }
        return 0;
    }
    // The pointers refer to the strings inside line.files, so line must stay alive and unchanged
    // while a command runs. The commands read files[0], and update and price files[1], without
    // checking the count, which parseCommandLine has to settle beforehand.
    std::vector<const char*> files;
    for (const std::string& file : line.files) files.push_back(file.c_str());
    if (line.command == "inspect") return runInspect(files[0]);
    if (line.command == "report") {
        return rovezizi::runReportCommand(files[0], files.size() > 1 ? files[1] : "",
                                          reportFormatOf(line), line.output, kComputedBy);
    }

    rovezizi::LibraryHandle library = loadRovezizi(line.library, tried, loaderMessages);
    if (library == nullptr) {
        std::fprintf(stderr, "rovezizi: cannot load the ROVEZIZI library (tried %s; error %lu)\n",
                     tried.c_str(), rovezizi::lastLibraryError());
        // There is one message for each failed try, in the order of the search; printLoaderMessage
        // skips the empty ones.
        for (const std::string& message : loaderMessages) printLoaderMessage(message);
        return kUsageError;
    }
    if (line.command == "check") return runCheck(library, files);
    if (line.command == "add") return runAdd(library, files);
    if (line.command == "update") return runUpdate(library, files, "updateWithHWMA_Prices2", line);
    // Price is what remains after the comparisons above, so a new command has to be dispatched
    // before this line or it would run as price.
    return runUpdate(library, files, "updateWithHWMA_Prices", line);
}
