// Fuzz target: the eligibility check on any configuration report file.
#include <cstdint>
#include <string>

#include "JobSandbox.h"
#include "rovezizi.h"

// Runs the check once on one file and holds its answer and its effect on that file against what is
// allowed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rovezizi::fuzz;
    JobSandbox& sandbox = JobSandbox::instance();
    // A count of 1 makes parts[0] valid even without a "%%" line; order.rpt is then empty.
    const auto parts = sandbox.begin(std::string(reinterpret_cast<const char*>(data), size), 1);
    writeBytes("order.rpt", parts[0]);
    const int result = containsHWMA_Data("order.rpt", sandbox.errorBuffer(), sandbox.errorLength());
    sandbox.checkResult(result);
    // checkResult() already rules out results below -1, so only the upper bound is left.
    require(result <= 1, "an answer other than -1, 0 or 1");
    require(readBytes("order.rpt") == parts[0], "the check changed its input");
    return 0;
}
