/*
 * Takes a JobOutput through plan, open, writing and then commit or abandon, and checks on disk
 * what each ending leaves. A new name is written directly, while an existing output or a replaced
 * input is written to a temporary file first and keeps its old content until commit. The two
 * differ after a failure: the temporary file of an ordinary output is removed, that of an input
 * replaced in place is kept. The stream is used only once plan and open have succeeded, so the
 * shared helper stops at the first of them that fails.
 */
#include "job/JobOutput.h"

#include <filesystem>

#include "TestSupport.h"

namespace rovezizi {
namespace {

class JobOutputTest : public test::TempFolderTest {
protected:
    // Plans, opens and writes `content` into `name`; true when all of it went.
    static bool writeThrough(JobOutput& output, const std::string& name, bool replacesInput,
                             const std::string& content) {
        if (!output.plan(name, replacesInput, {name}).ok()) return false;
        if (!output.open().ok()) return false;
        output.stream() << content;
        // Says only that the stream took the bytes; some may still be buffered until the output is
        // committed or abandoned.
        return output.stream().good();
    }
};

TEST_F(JobOutputTest, ANewOutputIsWrittenDirectly) {
    JobOutput output;
    ASSERT_TRUE(writeThrough(output, "new.txt", false, "line\n"));
    EXPECT_EQ(output.way(), JobOutput::Way::direct);
    EXPECT_EQ(output.reportName(), "new.txt");
    ASSERT_TRUE(output.commit().ok());
    EXPECT_EQ(test::readTextFile("new.txt"), "line\n");
}

TEST_F(JobOutputTest, AnExistingOutputIsReplacedOnlyOnSuccess) {
    for (const bool succeeds : {true, false}) {
        // Written anew for each round, since the successful one leaves "new\n" behind.
        test::writeFile("out.txt", "old output");
        JobOutput output;
        ASSERT_TRUE(writeThrough(output, "out.txt", false, "new\n"));
        EXPECT_EQ(output.way(), JobOutput::Way::atomic);
        // The extension is replaced, not extended: out.txt gives out.$$$.
        EXPECT_EQ(output.temporaryName(), "out.$$$");
        EXPECT_EQ(output.reportName(), "out.txt") << "errors name the output";
        EXPECT_EQ(test::readFile("out.txt"), "old output") << "nothing replaced while writing";
        if (succeeds) {
            ASSERT_TRUE(output.commit().ok());
            EXPECT_EQ(test::readTextFile("out.txt"), "new\n");
        } else {
            output.abandon();
            EXPECT_EQ(test::readFile("out.txt"), "old output");
        }
        EXPECT_FALSE(test::fileExists("out.$$$"));
    }
}

TEST_F(JobOutputTest, AnOutputLeftUnfinishedIsAbandoned) {
    test::writeFile("out.txt", "old output");
    test::writeFile("order.rpt", "00 input\n");
    {
        // The inner block exists for its end: the destructors run there, with neither commit nor
        // abandon called before.
        JobOutput output;
        ASSERT_TRUE(writeThrough(output, "out.txt", false, "new\n"));
        JobOutput inPlace;
        ASSERT_TRUE(writeThrough(inPlace, "order.rpt", true, "00 half"));
        // Both go out of scope as when something was thrown inside the job.
    }
    EXPECT_EQ(test::readFile("out.txt"), "old output");
    EXPECT_FALSE(test::fileExists("out.$$$"));
    EXPECT_EQ(test::readFile("order.rpt"), "00 input\n");
    // Unlike out.$$$, the half result of the in-place job survives, with what was written to the
    // stream so far.
    EXPECT_EQ(test::readFile("order.$$$"), "00 half");
}

TEST_F(JobOutputTest, AFailedInPlaceJobLeavesItsTemporaryFileAsWrittenSoFar) {
    test::writeFile("order.rpt", "00 input\n");
    // Longer than the 7 bytes written below, so the last check would show any tail of the old
    // content that stayed.
    test::writeFile("order.$$$", "left by an earlier run");
    JobOutput output;
    ASSERT_TRUE(writeThrough(output, "order.rpt", true, "00 half"));
    // In place, errors name the temporary file, as that is the one being written and the one left
    // to look at.
    EXPECT_EQ(output.reportName(), "order.$$$");
    output.abandon();
    EXPECT_EQ(test::readFile("order.rpt"), "00 input\n");
    EXPECT_EQ(test::readFile("order.$$$"), "00 half");
}

TEST_F(JobOutputTest, ADestinationChangedWhileTheJobRanIsNotReplaced) {
    // The first change shows in the size, 6 bytes instead of 9. The second keeps the 9 bytes, so
    // size alone would miss it.
    const struct {
        const char* what;
        void (*change)();
    } changes[] = {
        {"cut short", [] { test::writeFile("order.rpt", "00 cut"); }},
        {"another file of the same size renamed over it",
         [] {
             test::writeFile("other.rpt", "00 other\n");
             std::error_code refused;
             std::filesystem::rename("other.rpt", "order.rpt", refused);
             // Windows keeps a file that a job holds open from being
             // renamed over: nothing changed there.
             if (refused) std::filesystem::remove("other.rpt");
         }},
    };
    for (const auto& c : changes) {
        test::writeFile("order.rpt", "00 input\n");
        JobOutput output;
        ASSERT_TRUE(writeThrough(output, "order.rpt", true, "00 priced\n"));
        c.change();
        // A refused rename leaves the file as planned. There is nothing to detect then, and commit
        // has to go through.
        if (test::fileExists("other.rpt") || test::readFile("order.rpt") == "00 input\n") {
            ASSERT_TRUE(output.commit().ok()) << c.what << ": refused by the system";
            continue;
        }
        const std::string changed = test::readFile("order.rpt");
        EXPECT_EQ(output.commit().text(),
                  "The file 'order.rpt' was changed by another program while the job ran; the "
                  "result is kept in 'order.$$$'")
            << c.what;
        // Abandoning after the refused commit must not delete the result, which the message has
        // just said is kept.
        output.abandon();
        EXPECT_EQ(test::readFile("order.rpt"), changed) << c.what;
        EXPECT_EQ(test::readTextFile("order.$$$"), "00 priced\n") << c.what;
    }
}

TEST_F(JobOutputTest, AFolderIsNeverAnOutput) {
    std::filesystem::create_directory("folder");
    JobOutput output;
    EXPECT_EQ(output.plan("folder", false, {"order.rpt"}).text(), "Unable to open file folder");
    // A folder in the place of the temporary file does not trouble plan, which has not made that
    // file yet; open is the step that fails, and its text names the output, not out.$$$.
    std::filesystem::create_directory("out.$$$");
    test::writeFile("out.txt", "old");
    JobOutput blocked;
    ASSERT_TRUE(blocked.plan("out.txt", false, {"order.rpt"}).ok());
    EXPECT_EQ(blocked.open().text(), "Unable to open file out.txt");
    blocked.abandon();
    EXPECT_EQ(test::readFile("out.txt"), "old");
}

}  // namespace
}  // namespace rovezizi
