#ifndef ROVEZIZI_TESTS_JOBS_UPDATEJOBRUN_H
#define ROVEZIZI_TESTS_JOBS_UPDATEJOBRUN_H

#include <string>
#include <vector>

#include "TestSupport.h"
#include "api/Pemx_HWMA.h"

namespace rovezizi::test {

// The update job run the way the end-to-end tests run it: `quote` and
// `priced` written to quote.txt and priced.rpt in the current folder, the job
// writing out.txt. Keeps the job's error text and the output it wrote.
class UpdateJobRun {
protected:
    int run(const std::vector<std::string>& quote, const std::string& priced) {
        writeFile("quote.txt", fileOf(quote));
        writeFile("priced.rpt", priced);
        Pemx_HWMA pricing;
        const int result = pricing.updateWithHWMA_Prices2("quote.txt", "priced.rpt", "out.txt");
        error = pricing.errorText();
        output = readTextFile("out.txt");
        return result;
    }

    std::string error;
    std::string output;
};

}  // namespace rovezizi::test

#endif
