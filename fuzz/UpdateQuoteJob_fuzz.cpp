// Fuzz target: writing the prices of any priced configuration into any text
// quote.
#include <cstdint>
#include <string>

#include "JobSandbox.h"
#include "rovezizi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rovezizi::fuzz;
    JobSandbox& sandbox = JobSandbox::instance();
    // The input is cut in two: the first part becomes the priced configuration, the second the
    // quote, the reverse of the order in which the export takes their names.
    const auto parts = sandbox.begin(std::string(reinterpret_cast<const char*>(data), size), 2);
    writeBytes("priced.rpt", parts[0]);
    writeBytes("quote.txt", parts[1]);
    // A null output name makes the job replace quote.txt itself.
    const int result =
        updateWithHWMA_Prices2("quote.txt", "priced.rpt", sandbox.inPlace() ? nullptr : "out.txt",
                               sandbox.errorBuffer(), sandbox.errorLength());
    checkQuoteJob(sandbox, result, "priced.rpt", parts[0], parts[1]);
    return 0;
}
