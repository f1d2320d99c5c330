/*
 * Checks parseCommandLine with GoogleTest, from argument lists to the parsed fields and the exact
 * error texts. Each test sends its lists through parse(), which folds the returned Status and the
 * filled CommandLine into one Parsed value. Accepted lines, help and version requests, report
 * options and refused lines have a test each; in three of them the lists stand in a table that a
 * loop walks, so a new case is one more row.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rovezizi {
namespace {

struct Parsed {
    // Has no default value, so it must be set before it is read, as parse() does.
    bool ok;
    CommandLine line;
    std::string error;
};

// The list begins after the program's name, as parseCommandLine expects. An empty list works too:
// the count is then 0 and the parser's loop reads no pointer, whatever data() returns.
Parsed parse(const std::vector<const char*>& arguments) {
    Parsed parsed;
    const Status status =
        parseCommandLine(static_cast<int>(arguments.size()), arguments.data(), parsed.line);
    parsed.ok = status.ok();
    parsed.error = status.text();
    return parsed;
}

TEST(CommandLine, OptionsAreRecognisedWhereverTheyStand) {
    struct Case {
        std::vector<const char*> arguments;
        std::string library;
        std::string command;
        std::vector<std::string> files;
    };
    // The scan only gathers plain words, and the first of them becomes the command afterwards. So
    // "--", "check", "--library" still gives the command check, with --library as its file.
    const Case cases[] = {
        {{"add", "order.rpt"}, "", "add", {"order.rpt"}},
        {{"--library", "lib/R", "add", "order.rpt", "out.rpt"},
         "lib/R",
         "add",
         {"order.rpt", "out.rpt"}},
        {{"add", "order.rpt", "--library", "lib/R"}, "lib/R", "add", {"order.rpt"}},
        {{"price", "--library=lib/R", "quote.txt", "order.rpt"},
         "lib/R",
         "price",
         {"quote.txt", "order.rpt"}},
        // After "--" everything is a file name; a lone "-" always is one.
        {{"add", "--", "--help", "-o"}, "", "add", {"--help", "-o"}},
        {{"check", "-"}, "", "check", {"-"}},
        {{"--", "check", "--library"}, "", "check", {"--library"}},
    };
    for (const Case& c : cases) {
        const Parsed parsed = parse(c.arguments);
        SCOPED_TRACE(c.arguments.front());
        // A failed ASSERT leaves the whole test, so the rows after it are not run.
        ASSERT_TRUE(parsed.ok) << parsed.error;
        EXPECT_EQ(parsed.line.request, HostRequest::run);
        EXPECT_EQ(parsed.line.library, c.library);
        EXPECT_EQ(parsed.line.command, c.command);
        EXPECT_EQ(parsed.line.files, c.files);
    }
}

TEST(CommandLine, HelpAndVersionWinAnywhereButAfterTheEndOfOptions) {
    struct Case {
        std::vector<const char*> arguments;
        HostRequest request;
    };
    // The scan notes a usage error and goes on, then returns at --help before that error is looked
    // at. So the error for "--bogus" is dropped, and "frobnicate" is never looked up as a command.
    const Case cases[] = {
        {{"--help"}, HostRequest::help},
        {{"add", "order.rpt", "--help"}, HostRequest::help},
        {{"check", "--version"}, HostRequest::version},
        // A usage error before them does not hide the help.
        {{"frobnicate", "--bogus", "--help"}, HostRequest::help},
        {{"--library", "--version"}, HostRequest::run},
    };
    for (const Case& c : cases) {
        const Parsed parsed = parse(c.arguments);
        SCOPED_TRACE(c.arguments.back());
        if (c.request == HostRequest::run) {
            // "--library --version": the option's value is the path, so no
            // command is left.
            EXPECT_FALSE(parsed.ok);
            // Still the default, because takeOption stepped past "--version" while fetching the
            // value of --library.
            EXPECT_EQ(parsed.line.request, HostRequest::run);
            continue;
        }
        EXPECT_TRUE(parsed.ok);
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.line.request, c.request);
    }
}

TEST(CommandLine, ReportOptionsTakeTheirValues) {
    // Mixes both spellings, "=" and a separate value, and puts options before, between and after
    // the files, which must keep their order.
    const Parsed report = parse({"report", "--format=json", "p.rpt", "q.txt", "--output", "r"});
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.line.command, "report");
    EXPECT_EQ(report.line.files, (std::vector<std::string>{"p.rpt", "q.txt"}));
    EXPECT_EQ(report.line.format, "json");
    EXPECT_EQ(report.line.output, "r");

    // --format is accepted with price only because --report is given too; the last row of the
    // error table shows the refusal without it.
    const Parsed job = parse({"price", "q.txt", "c.rpt", "--report", "r.html", "--format", "html"});
    ASSERT_TRUE(job.ok) << job.error;
    EXPECT_EQ(job.line.report, "r.html");
    EXPECT_EQ(job.line.format, "html");
    EXPECT_EQ(job.line.files.size(), 2U);
}

TEST(CommandLine, EveryUsageErrorSaysWhatWasWrong) {
    struct Case {
        std::vector<const char*> arguments;
        const char* error;
    };
    // Option errors come first, then a missing or unknown command, the file count, and last
    // misplaced options and the format's value. "--library=" has 10 characters and the option's
    // name 9, so substr(10) is empty and counts as no value. "--output a --output=b" is a repeat
    // because both spellings find the same option entry.
    const Case cases[] = {
        {{}, "no command given"},
        {{"--library", "lib/R"}, "no command given"},
        {{"frobnicate", "order.rpt"}, "unknown command 'frobnicate'"},
        {{"add", "-x", "order.rpt"},
         "unknown option '-x' (a file name that starts with '-' goes after '--')"},
        {{"check", "order.rpt", "--library"}, "--library needs the path of a library"},
        {{"--library=", "check", "order.rpt"}, "--library needs the path of a library"},
        {{"--library", "a", "--library", "b", "check", "order.rpt"}, "--library given twice"},
        {{"check"}, "check takes 1 file (CONFIG), 0 given"},
        {{"check", "a.rpt", "b.rpt"}, "check takes 1 file (CONFIG), 2 given"},
        {{"add", "a", "b", "c"}, "add takes 1 or 2 files (CONFIG [OUTPUT]), 3 given"},
        {{"update", "quote.txt"}, "update takes 2 or 3 files (QUOTE PRICED [OUTPUT]), 1 given"},
        {{"price", "q", "c", "o", "x"},
         "price takes 2 or 3 files (QUOTE CONFIG [OUTPUT]), 4 given"},
        {{"inspect"}, "inspect takes 1 file (CONFIG), 0 given"},
        {{"report"}, "report takes 1 or 2 files (PRICED [QUOTE]), 0 given"},
        {{"report", "p", "--format", "pdf"}, "unknown format 'pdf' (text, json or html)"},
        {{"report", "p", "--format"}, "--format needs text, json or html"},
        {{"report", "p", "--output", "a", "--output=b"}, "--output given twice"},
        {{"update", "q", "p", "--output", "r.txt"}, "--output goes with report"},
        {{"report", "p", "--report", "r.txt"}, "--report goes with update or price"},
        {{"update", "q", "p", "--format", "json"}, "--format goes with report, or with --report"},
    };
    for (const Case& c : cases) {
        const Parsed parsed = parse(c.arguments);
        // The expected text labels the row, since the first list is empty and has no front() to
        // show.
        EXPECT_FALSE(parsed.ok) << c.error;
        EXPECT_EQ(parsed.error, c.error);
    }
}

}  // namespace
}  // namespace rovezizi
