/*
 * Tests how temporary names are derived and kept apart from the files a job reads, and when an
 * output counts as the input. The files are created in the test's own folder where the comparison
 * needs real ones.
 */
#include "job/JobFiles.h"

#include "TestSupport.h"

namespace rovezizi {
namespace {

class JobFiles : public test::TempFolderTest {};

TEST_F(JobFiles, TemporaryNameIsCutAtTheFirstDotOfTheFileName) {
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        {"C:\\cfg\\order.rpt", "C:\\cfg\\order.$$$"},
        {"C:\\my.dir\\order.rpt", "C:\\my.dir\\order.$$$"},
        {"/home/a.b/order.v2.rpt", "/home/a.b/order.$$$"},
        {"C:\\my.dir\\order", "C:\\my.dir\\order$$$"},
        {"order", "order$$$"},
        {"order.", "order.$$$"},
        {".profile", ".$$$"},
    };
    for (const Case& c : cases) EXPECT_EQ(temporaryNameFor(c.input, {c.input}).value, c.expected);
}

TEST_F(JobFiles, TemporaryNameNeverNamesAFileTheJobReads) {
    test::writeFile("order.$$$", "00\n");
    test::writeFile("order.$$$$", "00\n");
    // Cut after its first dot, "order.$$$" gives itself again, which is the input, so one "$" is
    // added. The next line blocks that name as well and gets a second one.
    EXPECT_EQ(temporaryNameFor("order.$$$", {"order.$$$"}).value, "order.$$$$");
    EXPECT_EQ(temporaryNameFor("order.$$$", {"order.$$$", "order.$$$$"}).value, "order.$$$$$");
    // "order.$$$" exists on disk but is not among the files read, so the name is still given: only
    // the job's inputs count.
    EXPECT_EQ(temporaryNameFor("order.rpt", {"order.rpt"}).value, "order.$$$");
}

TEST_F(JobFiles, OutputReplacesTheInputWhenItNamesTheSameFile) {
    test::writeFile("order.rpt", "00\n");
    EXPECT_TRUE(replacesInput("order.rpt", nullptr));
    EXPECT_TRUE(replacesInput("order.rpt", ""));
    EXPECT_TRUE(replacesInput("order.rpt", "order.rpt"));
    EXPECT_TRUE(replacesInput("order.rpt", "./order.rpt"));
    EXPECT_TRUE(replacesInput("order.rpt", (folder() / "order.rpt").string().c_str()));
    EXPECT_FALSE(replacesInput("order.rpt", "priced.rpt"));
}

}  // namespace
}  // namespace rovezizi
