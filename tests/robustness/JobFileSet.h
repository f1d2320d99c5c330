#ifndef ROVEZIZI_TESTS_ROBUSTNESS_JOBFILESET_H
#define ROVEZIZI_TESTS_ROBUSTNESS_JOBFILESET_H

#include <string>
#include <vector>

#include "ScriptedPricing.h"
#include "TestSupport.h"

namespace rovezizi::test {

// The files of a good run of every job: an order with one marked machine
// ("order.rpt"), its priced form ("priced.rpt") and a text quote of one
// system ("quote.txt"), each written into the test's folder by
// writeJobFiles(), and the pricing library scripted to price the order.
class JobFilesTest : public TempFolderTest {
protected:
    void SetUp() override;

    // Writes the three files.
    static void writeJobFiles();

    // The contents of the three files.
    static std::string order();
    static std::string priced();
    static std::string quote();

    // A quote whose one system shows `headings` price summary headings.
    static std::string quoteWithHeadings(unsigned headings);

    // An order with one marked machine per system, `systems` systems.
    static std::string orderOfSystems(unsigned systems);

    ScriptedPricing script;
};

// Which export a case runs and on which files: every job reads "order.rpt"
// (configuration), "priced.rpt" (the priced one) and "quote.txt" as its
// kind needs, and writes `output` (null: in place).
enum class Job { add, check, update, price };

// Runs `job` through its export. `error` gets the error text (the buffer's
// content when the job failed).
int runJob(Job job, const char* output, std::string& error);

// The name of a job, for the messages of table cases.
const char* nameOf(Job job);

}  // namespace rovezizi::test

#endif
