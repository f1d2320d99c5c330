/*
 * Keeps the error texts in step with the README and with the job state. One test collects the
 * texts that the README's failure table documents and compares them, in both directions, with the
 * texts built from ErrorTexts.h. The other provokes failures on a JobState and expects the same
 * named texts back.
 */
#include "job/ErrorTexts.h"

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "TestSupport.h"
#include "job/JobState.h"

namespace rovezizi {
namespace {

// The texts in code spans of the first column of the README's first table
// under "When a job fails" (the host program's own messages follow in a
// table of their own).
std::set<std::string> readmeErrorTexts() {
    // A README that cannot be opened gives an empty set, so the comparison then fails for every
    // named text instead of passing unnoticed.
    std::ifstream readme(ROVEZIZI_README);
    std::set<std::string> texts;
    std::string line;
    bool inSection = false;
    bool inTable = false;
    while (std::getline(readme, line)) {
        // Only second-level headings switch the section; a line starting with "###" does not match
        // "## " and leaves it as it is.
        if (line.rfind("## ", 0) == 0) inSection = line == "## When a job fails";
        if (!inSection) continue;
        if (line.rfind('|', 0) == 0) {
            inTable = true;
        } else if (inTable) {
            // The first line after the table that is not a table row ends the search, which keeps
            // the later table out.
            break;
        }
        // Skips the column titles and the dashes below them, as neither starts with a code span.
        if (line.rfind("| `", 0) != 0) continue;
        // Cuts out the first cell: "| `Bad Parms` | ..." has its next " | " at index 13, so 11
        // characters from index 2 are taken, backticks included.
        const std::string cell = line.substr(2, line.find(" | ", 2) - 2);
        // One cell may hold several code spans; each pass takes the text between two backticks and
        // goes on after the closing one. Blanks inside a span survive, which the trailing blank of
        // kNoPricesInQuote needs.
        for (std::size_t open = cell.find('`'); open != std::string::npos;) {
            const std::size_t close = cell.find('`', open + 1);
            texts.insert(cell.substr(open + 1, close - open - 1));
            open = cell.find('`', close + 1);
        }
    }
    return texts;
}

TEST(ErrorTexts, AreExactlyTheReadmesTable) {
    using namespace errors;
    // The arguments must be the placeholders the README prints, letter for letter. A new error
    // text needs an entry here as well as a row there.
    const std::set<std::string> named = {
        kBadParameters,
        unableToOpen("NAME"),
        unableToRead("NAME"),
        unexpectedHeader("NAME"),
        unableToLoadLibrary("HWMA_XQR_APIS", "N"),
        unableToLoadFunction("NAME", "HWMA_XQR_APIS"),
        kNoCurrency,
        priceRefused("TEXT"),
        kNoPricesFound,
        kNoPricesInQuote,
        ambiguousNotation("N", "AMOUNT"),
        kNoServiceSection,
        featureNotFound("KEY"),
        featureNotFollowedByNoCharge("KEY"),
        sectionNotFound("Service Section Totals"),
        sectionNotFound("Overall System Order"),
        sectionNotTerminated("NAME"),
        kZeroTotal,
        kNothingPlaced,
        unableToWrite("NAME"),
        unableToReplace("TMP", "NAME"),
        outputNamesInput("NAME"),
        changedMeanwhile("NAME", "TMP"),
        changedBeforeWriting("NAME"),
        inUse("NAME"),
        copyInterrupted("NAME", "TMP"),
        copyNotCompletable("NAME", "TMP", "TMPjournal"),
        noNameApart("TMP"),
        kOutOfMemory,
        internalError("TEXT"),
    };
    const std::set<std::string> documented = readmeErrorTexts();
    for (const std::string& text : named) {
        EXPECT_EQ(documented.count(text), 1u) << "not in the README: '" << text << "'";
    }
    for (const std::string& text : documented) {
        EXPECT_EQ(named.count(text), 1u) << "not named in ErrorTexts.h: '" << text << "'";
    }
}

// The job state's own failures give the named texts.
class JobStateTexts : public test::TempFolderTest {};

// One JobState serves all steps, so each check relies on a new failure replacing the text of the
// one before.
TEST_F(JobStateTexts, FailuresOfTheFileOperationsGiveTheNamedTexts) {
    JobState job;
    InputFile input;
    EXPECT_FALSE(job.openInput("missing.rpt", input));
    EXPECT_EQ(job.errorText(), errors::unableToOpen("missing.rpt"));
    JobOutput output;
    // Planning succeeds although the folder does not exist; the failure shows only when the output
    // is opened.
    EXPECT_TRUE(job.planOutput(output, "order.rpt", "no-such-folder/out.rpt", {}));
    EXPECT_FALSE(job.openOutput(output));
    EXPECT_EQ(job.errorText(), errors::unableToOpen("no-such-folder/out.rpt"));
    JobOutput refused;
    // Refused because the output name is also in the list of files the job reads.
    EXPECT_FALSE(job.planOutput(refused, "quote.txt", "priced.rpt", {"priced.rpt"}));
    EXPECT_EQ(job.errorText(), errors::outputNamesInput("priced.rpt"));
    job.reportBadHeader("order.rpt");
    EXPECT_EQ(job.errorText(), errors::unexpectedHeader("order.rpt"));
    std::ostringstream full;
    // A stream already marked bad makes the write fail without needing a full disk.
    full.setstate(std::ios::badbit);
    EXPECT_FALSE(job.writeRecord(full, "00", "out.rpt"));
    EXPECT_EQ(job.errorText(), errors::unableToWrite("out.rpt"));
}

}  // namespace
}  // namespace rovezizi
