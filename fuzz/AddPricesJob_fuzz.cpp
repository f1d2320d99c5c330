// Fuzz target: the add-prices job on any configuration report file with any
// answers of the pricing library.
#include <cstdint>
#include <string>

#include "JobSandbox.h"
#include "rovezizi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rovezizi::fuzz;
    JobSandbox& sandbox = JobSandbox::instance();
    const auto parts = sandbox.begin(std::string(reinterpret_cast<const char*>(data), size), 1);
    writeBytes("order.rpt", parts[0]);
    const int result = addHWMA_Prices("order.rpt", sandbox.inPlace() ? nullptr : "priced.rpt",
                                      sandbox.errorBuffer(), sandbox.errorLength());
    sandbox.checkResult(result);
    bool written = false;
    const std::string input = readBytes("order.rpt");
    readBytes("priced.rpt", &written);
    if (sandbox.inPlace()) {
        // A failed job leaves the input as it was (a failed copy over it
        // would keep the temporary file, which cannot happen here).
        if (result < 0) require(input == parts[0], "a failed job changed its input");
    } else {
        require(input == parts[0], "the job changed its input");
        if (result >= 0) require(written, "success without an output file");
    }
    return 0;
}
