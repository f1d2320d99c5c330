// Fuzz target: pricing any configuration into any text quote in one call,
// with any answers of the pricing library.
#include <cstdint>
#include <string>

#include "JobSandbox.h"
#include "rovezizi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rovezizi::fuzz;
    JobSandbox& sandbox = JobSandbox::instance();
    const auto parts = sandbox.begin(std::string(reinterpret_cast<const char*>(data), size), 2);
    writeBytes("order.rpt", parts[0]);
    writeBytes("quote.txt", parts[1]);
    const int result =
        updateWithHWMA_Prices("quote.txt", "order.rpt", sandbox.inPlace() ? nullptr : "out.txt",
                              sandbox.errorBuffer(), sandbox.errorLength());
    checkQuoteJob(sandbox, result, "order.rpt", parts[0], parts[1]);
    return 0;
}
