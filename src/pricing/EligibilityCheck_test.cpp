/*
 * Runs checkEligibility() on files written for each case: check() writes the given lines to
 * order.rpt, runs the check with a fresh job and keeps its error text and log. One table pairs
 * file contents with the expected answer and log line; the other tests cover a misplaced header, a
 * missing file, a null name and the entry and return lines. check() deletes the old log before
 * running, so what it hands back belongs to that run alone.
 */
#include "pricing/EligibilityCheck.h"

#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "TestSupport.h"
#include "job/JobState.h"
#include "log/DiagnosticLog.h"

namespace rovezizi {
namespace {

using namespace test;

// Tag EMA with key product is the form that counts as a product text. Repeated within one system,
// it still counts that system once.
const std::string kProduct = textLine("EMA", "product=4711-K2B;;;;;;3;HW3;WS1;;^");

class EligibilityCheck : public LoggedTest {
protected:
    // Runs the check on a file of `lines`; gives the result, and the job's log
    // lines between its entry and return lines in `logged`.
    int check(const std::vector<std::string>& lines, std::string* logged = nullptr) {
        writeFile("order.rpt", fileOf(lines));
        // Without this, a "Not enabled" line of an earlier row would fail a later row that expects
        // none. The result is ignored, so a log that does not exist yet does no harm.
        std::remove(kLogFileName);
        JobState job;
        const int result = checkEligibility(job, "order.rpt");
        // The job ends with this call, so its error text is copied out for the test body to
        // compare.
        error = job.errorText();
        if (logged != nullptr) *logged = log();
        return result;
    }
    std::string error;
};

// The rows also fix which rule wins. Three systems with products followed by a section of kind 2
// must report the section, so reading may not stop at the second system. A product before the
// first system belongs to system 0, so one more in system A makes two systems and the answer 0. An
// empty file gives 0 without an error, not -1.
TEST_F(EligibilityCheck, AnswersEveryRowOfTheTable) {
    const std::string header = headerLine("DE");
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int expected;
        const char* logged;  // a line the job must log, or ""
    } cases[] = {
        {"one system with two products",
         {header, systemLine("Server", "4711", "K2B"), productLine("4711", "K2B", {{"F1", 1}}),
          kProduct, kProduct},
         1,
         ""},
        {"products only before the first system", {header, kProduct}, 1, ""},
        {"country not enabled",
         {headerLine("US"), systemLine("S", "4711", "K2B"), kProduct},
         0,
         "Not enabled for Country Code ('US').\n"},
        {"a code trimmed to one letter is no entry of the list",
         {headerLine(" D"), systemLine("S", "4711", "K2B"), kProduct},
         0,
         "Not enabled for Country Code ('D').\n"},
        {"an empty code", {headerLine("  "), kProduct}, 0, "Not enabled for Country Code ('').\n"},
        {"an upgrade section",
         {header, sectionLine('2'), systemLine("S", "4711", "K2B"), kProduct},
         0,
         "Not enabled for Upgrades. Config contains a section  ('2').\n"},
        {"a section of another character",
         {header, sectionLine('X'), kProduct},
         0,
         "Not enabled for Upgrades. Config contains a section  ('4').\n"},
        {"products in two systems",
         {header, systemLine("A", "4711", "K2B"), kProduct, systemLine("B", "4711", "K2B"),
          kProduct},
         0,
         "Not enabled for multiple systems having hwma data.\n"},
        {"products in three systems, then an upgrade section: read on after two",
         {header, systemLine("A", "4711", "K2B"), kProduct, systemLine("B", "4711", "K2B"),
          kProduct, systemLine("C", "4711", "K2B"), kProduct, sectionLine('2')},
         0,
         "Not enabled for Upgrades. Config contains a section  ('2').\n"},
        {"a product before the first system and one in it",
         {header, kProduct, systemLine("A", "4711", "K2B"), kProduct},
         0,
         "Not enabled for multiple systems having hwma data.\n"},
        {"no product at all",
         {header, sectionLine('1'), systemLine("A", "4711", "K2B"), textLine("EMA", "note=x^"),
          textLine("REP", "product=x^")},
         0,
         ""},
        {"an empty file", {}, 0, ""},
    };
    for (const Case& c : cases) {
        std::string logged;
        EXPECT_EQ(check(c.lines, &logged), c.expected) << c.what;
        EXPECT_EQ(error, "") << c.what;
        if (*c.logged != '\0') {
            // With "]: " in front, the message has to start right after the log line's own prefix.
            EXPECT_NE(logged.find(std::string("]: ") + c.logged), std::string::npos)
                << c.what << "\n"
                << logged;
        } else {
            // These rows include answers of 0 (no product, empty file), which must not be logged
            // as a refusal.
            EXPECT_EQ(logged.find("Not enabled"), std::string::npos) << c.what << "\n" << logged;
        }
    }
}

TEST_F(EligibilityCheck, FailsOnAFileItCannotUse) {
    // The header is there but comes second, which counts as a file without the expected header.
    EXPECT_EQ(check({systemLine("A", "4711", "K2B"), headerLine("DE")}), -1);
    EXPECT_EQ(error, "File 'order.rpt' does not have the expected header!");

    // check() creates order.rpt on each run, so a missing file needs a direct call with another
    // name.
    JobState job;
    EXPECT_EQ(checkEligibility(job, "missing.rpt"), -1);
    EXPECT_EQ(job.errorText(), "Unable to open file missing.rpt");
}

TEST_F(EligibilityCheck, LogsEntryAndReturnLinesButNotForAMissingName) {
    std::string logged;
    check({headerLine("DE"), kProduct}, &logged);
    EXPECT_NE(logged.find("]: Pemx_HWMA::containsHWMA_Data('order.rpt') entry.\n"),
              std::string::npos);
    // The match stops before the elapsed time, which differs from run to run.
    EXPECT_NE(logged.find("]: Pemx_HWMA::containsHWMA_Data return '1'. Elapsed time: "),
              std::string::npos);

    // The first half left an entry line in the log, which would break the last expectation below.
    std::remove(kLogFileName);
    JobState job;
    EXPECT_EQ(checkEligibility(job, nullptr), -1);
    EXPECT_EQ(job.errorText(), "Bad Parms");
    const std::string onlyError = log();
    EXPECT_NE(onlyError.find("]: Bad Parms\n"), std::string::npos);
    EXPECT_EQ(onlyError.find("entry"), std::string::npos);
}

}  // namespace
}  // namespace rovezizi
