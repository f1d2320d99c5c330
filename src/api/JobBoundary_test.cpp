/*
 * Runs jobs that throw through runJob and checks what the host is left with: the result -1, the
 * error text in its buffer and the file a job had begun.
 */
#include "api/JobBoundary.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "TestSupport.h"

namespace rovezizi {
namespace {

class JobBoundary : public test::TempFolderTest {};

TEST_F(JobBoundary, NothingThrownReachesTheHost) {
    struct Case {
        int what;
        const char* error;
    } cases[] = {
        {0, "Out of memory"},
        {1, "Internal error: bad format"},
        {2, "Internal error: unknown exception"},
    };
    for (const Case& c : cases) {
        char buffer[64];
        std::memset(buffer, 'x', sizeof buffer);
        // The return type is spelled out because a body that only throws would be deduced as void,
        // which runJob cannot assign to its int result.
        const int result = runJob(buffer, sizeof buffer, [&c](Pemx_HWMA&) -> int {
            if (c.what == 0) throw std::bad_alloc();
            if (c.what == 1) throw std::runtime_error("bad format");
            // An int is no std::exception, so only runJob's last handler, catch (...), takes it.
            throw 42;
        });
        EXPECT_EQ(result, -1);
        EXPECT_STREQ(buffer, c.error);
    }
}

TEST_F(JobBoundary, AJobThatThrowsAfterWritingKeepsItsFile) {
    char buffer[64];
    const int result = runJob(buffer, sizeof buffer, [](Pemx_HWMA& pricing) -> int {
        JobOutput output;
        pricing.state.planOutput(output, "order.rpt", "order.$$$", {});
        pricing.openOutput(output);
        output.stream() << "00 half written\n";
        output.stream().flush();
        throw std::bad_alloc();
    });
    EXPECT_EQ(result, -1);
    EXPECT_STREQ(buffer, "Out of memory");
    // Unwinding has already destroyed `output` here, and the flushed line is still in the file.
    EXPECT_EQ(test::readTextFile("order.$$$"), "00 half written\n");
}

}  // namespace
}  // namespace rovezizi
