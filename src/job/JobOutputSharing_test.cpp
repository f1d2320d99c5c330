// Jobs that meet: a temporary name another job holds, leftovers of jobs that
// ended, one destination for two jobs, a copy that was interrupted, and files
// changed by another program while a job runs.
#include <chrono>
#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "job/ErrorTexts.h"
#include "job/JobOutput.h"
#include "job/JobState.h"
#include "job/ReplacementJournal.h"

namespace rovezizi {
namespace {

namespace fs = std::filesystem;

// The state a job leaves when it is killed while it copies `result`
// (its temporary file "order.$$$") over order.rpt: the journal written,
// order.rpt cut to `cut`.
void interruptedCopy(const std::string& result, const std::string& cut) {
    // The sum below is read from this file rather than worked out from the string, so the journal
    // describes the bytes on disk.
    test::writeFile("order.$$$", result);
    Result<FileHandle> read = openRegularForReading("order.$$$", false);
    ASSERT_TRUE(read.ok());
    const ContentSum sum = sumOf(read.value).value;
    ASSERT_TRUE(read.value.close().ok());
    const FileStatus destination = statusOfName("order.rpt").value;
    ASSERT_TRUE(
        writeJournal("order.$$$journal", {destination.id, "order.$$$", sum.size, sum.checksum})
            .ok());
    // Cut after the journal is whole, the order a real job keeps: once the destination is damaged,
    // the journal must already say where the complete result is.
    test::writeFile("order.rpt", cut);
    // A journal finds its destination by file id, not by name. Had the rewrite made a new file,
    // the journal would point at nothing and the tests using this helper would check the wrong
    // case.
    ASSERT_EQ(statusOfName("order.rpt").value.id, destination.id);
}

class JobOutputSharing : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        test::writeFile("order.rpt", "00 input\n");
    }

    // Another job's temporary file, held under its lock for as long as the
    // handle lives.
    static FileHandle heldBy(const std::string& name) {
        Result<FileHandle> file = createNewFile(name);
        // EXPECT, not ASSERT: an ASSERT returns without a value, which a function that returns a
        // handle cannot do.
        EXPECT_TRUE(file.ok()) << file.status.text();
        EXPECT_TRUE(file.value.tryLock().value);
        return std::move(file.value);
    }

    // Runs a whole job of plan, open, write and commit, and returns the first failure. On an early
    // return `output` goes out of scope, which abandons the job.
    static Status replaceInPlace(const std::string& name, const std::string& content) {
        JobOutput output;
        Status done = output.plan(name, true, {name});
        if (done.ok()) done = output.open();
        if (!done.ok()) return done;
        output.stream() << content;
        return output.commit();
    }
};

TEST_F(JobOutputSharing, ATemporaryNameThatALiveJobHoldsIsPassedBy) {
    // Must live to the end of the test: the lock that goes with this handle is what marks
    // order.$$$ as in use.
    FileHandle other = heldBy("order.$$$");
    JobOutput output;
    ASSERT_TRUE(output.plan("order.rpt", true, {"order.rpt"}).ok());
    ASSERT_TRUE(output.open().ok());
    // The first candidate, order.$$$, is locked, so the next one, with one more dollar sign, is
    // taken.
    EXPECT_EQ(output.temporaryName(), "order.$$$$");
    output.stream() << "00 priced\n";
    ASSERT_TRUE(output.commit().ok());
    EXPECT_EQ(test::readTextFile("order.rpt"), "00 priced\n");
    EXPECT_TRUE(test::fileExists("order.$$$")) << "the other job's file stays";
    EXPECT_TRUE(other.isOpen());
}

TEST_F(JobOutputSharing, ALeftoverThatNoJobHoldsIsRemovedAsAName) {
    // Neither a lock nor a journal goes with this file, so nothing tells the next job to keep it.
    test::writeFile("order.$$$", "00 half of a job that ended");
    ASSERT_TRUE(replaceInPlace("order.rpt", "00 priced\n").ok());
    EXPECT_EQ(test::readTextFile("order.rpt"), "00 priced\n");
    EXPECT_FALSE(test::fileExists("order.$$$"));
}

TEST_F(JobOutputSharing, AnotherFilesInterruptedCopyIsLeftAlone) {
    // Both order.rpt and order.txt lead to the temporary name order.$$$. The file that the job on
    // order.txt meets there is unlocked like a plain leftover, but it holds the whole result for
    // order.rpt; the journal beside it makes the difference.
    interruptedCopy("00 the complete result\n", "00 the com");
    test::writeFile("order.txt", "quote\n");
    ASSERT_TRUE(replaceInPlace("order.txt", "priced quote\n").ok());
    EXPECT_EQ(test::readTextFile("order.txt"), "priced quote\n");
    EXPECT_EQ(test::readFile("order.$$$"), "00 the complete result\n");
    EXPECT_TRUE(test::fileExists("order.$$$journal"));
}

TEST_F(JobOutputSharing, ASecondJobOnTheSameFileWaitsThenSaysItIsInUse) {
    JobOutput first;
    // Planning alone takes hold of order.rpt: `first` never opens or writes anything, and `second`
    // is still kept out.
    ASSERT_TRUE(first.plan("order.rpt", true, {"order.rpt"}).ok());
    const auto start = std::chrono::steady_clock::now();
    JobOutput second;
    EXPECT_EQ(second.plan("order.rpt", true, {"order.rpt"}).text(), errors::inUse("order.rpt"));
    // The clock starts after the first plan, so this measures the waiting of the second one; the
    // test takes at least these 4 seconds.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    second.abandon();
    first.abandon();
    EXPECT_TRUE(replaceInPlace("order.rpt", "00 priced\n").ok()) << "free once the first ended";
}

TEST_F(JobOutputSharing, ANewOutputThatAnotherJobMadeMeanwhileIsReplacedAsAnExistingOne) {
    JobOutput first;
    JobOutput second;
    ASSERT_TRUE(first.plan("new.txt", false, {"order.rpt"}).ok());
    // Neither plan finds new.txt, so at this point both jobs have a new output before them.
    ASSERT_TRUE(second.plan("new.txt", false, {"order.rpt"}).ok());
    ASSERT_TRUE(first.open().ok());
    first.stream() << "first\n";
    ASSERT_TRUE(first.commit().ok());
    ASSERT_TRUE(second.open().ok());
    // The way is settled again in open: new.txt was missing when `second` planned, but `first` has
    // made it since, so it is now replaced through a temporary file instead of being written
    // directly.
    EXPECT_EQ(second.way(), JobOutput::Way::atomic);
    second.stream() << "second\n";
    ASSERT_TRUE(second.commit().ok());
    EXPECT_EQ(test::readTextFile("new.txt"), "second\n");
    EXPECT_FALSE(test::fileExists("new.$$$"));
}

TEST_F(JobOutputSharing, AnInterruptedCopyIsCompletedByTheNextJobThatWritesTheFile) {
    interruptedCopy("00 the complete result\n", "00 the com");
    JobState reader;
    InputFile input;
    // The reader finds the journal by the id of the file it opened, and repairs nothing:
    // order.rpt, its temporary file and the journal all stay for the job that writes.
    EXPECT_FALSE(reader.openInput("order.rpt", input)) << "a job that only reads it refuses";
    EXPECT_EQ(reader.errorText(), errors::copyInterrupted("order.rpt", "order.$$$"));

    JobOutput output;
    // The copy is completed within plan, before open or any writing, so the job that follows reads
    // the whole file as its input.
    ASSERT_TRUE(output.plan("order.rpt", true, {"order.rpt"}).ok());
    EXPECT_EQ(test::readFile("order.rpt"), "00 the complete result\n");
    EXPECT_FALSE(test::fileExists("order.$$$"));
    EXPECT_FALSE(test::fileExists("order.$$$journal"));
    output.abandon();
}

TEST_F(JobOutputSharing, AnInterruptedCopyThatNoLongerMatchesChangesNothing) {
    // Against a journal that records 23 bytes: the changed result has 22, the grown destination
    // has 41, and in the last case there is no result to copy from.
    const struct {
        const char* what;
        void (*change)();
    } cases[] = {
        {"the result changed", [] { test::writeFile("order.$$$", "00 another result!!!!\n"); }},
        {"the destination grew past the result",
         [] { test::writeFile("order.rpt", "00 written since, longer than the result\n"); }},
        {"the result gone", [] { fs::remove("order.$$$"); }},
    };
    for (const auto& c : cases) {
        test::writeFile("order.rpt", "00 input\n");
        interruptedCopy("00 the complete result\n", "00 the com");
        c.change();
        // Read after the change, so that it holds whatever the case left: the 10 bytes of the cut
        // file, or the longer text written since.
        const std::string destination = test::readFile("order.rpt");
        JobOutput output;
        EXPECT_EQ(output.plan("order.rpt", true, {"order.rpt"}).text(),
                  errors::copyNotCompletable("order.rpt", "order.$$$", "order.$$$journal"))
            << c.what;
        output.abandon();
        EXPECT_EQ(test::readFile("order.rpt"), destination) << c.what;
        EXPECT_TRUE(test::fileExists("order.$$$journal")) << c.what;
        fs::remove("order.$$$journal");
        // The last case has removed this file already; fs::remove then gives false and does not
        // throw.
        fs::remove("order.$$$");
    }
}

// What another program does to order.rpt while a job holds it.
struct ChangeByAnotherProgram {
    const char* what;
    void (*change)();
};

// Each entry alters something else: the first puts another file of the same 9 bytes under the
// name, the second changes the size, the third keeps file and size and alters the content and the
// write time.
const ChangeByAnotherProgram kChangesByAnotherProgram[] = {
    {"renamed over",
     [] {
         test::writeFile("other.rpt", "00 other\n");
         std::error_code refused;
         fs::rename("other.rpt", "order.rpt", refused);
         // Windows keeps a file that a job holds open from being
         // renamed over: that change cannot happen there.
         if (refused) fs::remove("other.rpt");
     }},
    {"truncated", [] { fs::resize_file("order.rpt", 0); }},
    {"rewritten with the same size, later",
     [] {
         const auto before = fs::last_write_time("order.rpt");
         test::writeFile("order.rpt", "00 INPUT\n");
         // Set 2 seconds past the old time, because a rewrite this soon could get the same time
         // stamp on a file system with coarse times, and the size does not give the change away.
         fs::last_write_time("order.rpt", before + std::chrono::seconds(2));
     }},
};

// order.rpt written afresh, and `job` planning to replace it.
bool planToReplaceOrder(JobState& job, JobOutput& output) {
    // Also undoes what the previous case of the table did to the file. The null output name below
    // is what asks for replacing the input in place.
    test::writeFile("order.rpt", "00 input\n");
    return job.planOutput(output, "order.rpt", nullptr, {});
}

// The change after the job planned its output, before it opened the input:
// the job reads nothing, and leaves the file as the change left it.
void expectChangeAfterPlanningRefused(const ChangeByAnotherProgram& c) {
    JobState job;
    JobOutput output;
    ASSERT_TRUE(planToReplaceOrder(job, output));
    c.change();
    const std::string left = test::readFile("order.rpt");
    // The system refused the rename, so there is no change to detect and the case ends here.
    if (left == "00 input\n") {
        job.finishOutput(output);
        return;
    }
    InputFile input;
    EXPECT_FALSE(job.openInput("order.rpt", input)) << c.what;
    EXPECT_EQ(test::readFile("order.rpt"), left) << c.what;
    // The error that openInput stored is still pending, so finishOutput abandons the output
    // without trying to commit, and the text checked next is still that of openInput.
    EXPECT_FALSE(job.finishOutput(output)) << c.what;
    EXPECT_EQ(job.errorText(), errors::changedBeforeWriting("order.rpt")) << c.what;
    EXPECT_EQ(test::readFile("order.rpt"), left) << c.what;
    // The output was never opened in this case, so there may be no such file; fs::remove accepts
    // that.
    fs::remove("order.$$$");
}

// The change after the job read its input and wrote its result, before the
// replacement: the job replaces nothing, and leaves the file as the change
// left it.
void expectChangeBeforeReplacingRefused(const ChangeByAnotherProgram& c) {
    JobState job;
    JobOutput output;
    ASSERT_TRUE(planToReplaceOrder(job, output));
    InputFile input;
    ASSERT_TRUE(job.openInput("order.rpt", input)) << c.what;
    input.close();
    ASSERT_TRUE(job.openOutput(output));
    output.stream() << "00 priced\n";
    // The input was unchanged when it was opened, so the commit inside finishOutput is what has to
    // notice this change.
    c.change();
    const std::string changed = test::readFile("order.rpt");
    if (changed == "00 input\n") {
        // With the rename refused the file is still the one planned, and the commit has to
        // succeed.
        EXPECT_TRUE(job.finishOutput(output)) << c.what << ": refused here";
        return;
    }
    EXPECT_FALSE(job.finishOutput(output)) << c.what;
    EXPECT_EQ(job.errorText(), errors::changedMeanwhile("order.rpt", "order.$$$")) << c.what;
    EXPECT_EQ(test::readFile("order.rpt"), changed) << c.what;
    // The failed job keeps its result under this name, as its error text says; it is removed so
    // that the next case starts without it.
    fs::remove("order.$$$");
}

TEST_F(JobOutputSharing, AFileChangedAfterPlanningIsLeftAsTheOtherProgramLeftIt) {
    // A failed ASSERT inside the helper leaves the helper only, so the remaining changes are still
    // tried.
    for (const ChangeByAnotherProgram& c : kChangesByAnotherProgram)
        expectChangeAfterPlanningRefused(c);
}

TEST_F(JobOutputSharing, AFileChangedBeforeReplacingIsLeftAsTheOtherProgramLeftIt) {
    for (const ChangeByAnotherProgram& c : kChangesByAnotherProgram)
        expectChangeBeforeReplacingRefused(c);
}

class InterruptedCopyLog : public test::LoggedTest {};

TEST_F(InterruptedCopyLog, ACompletedCopyHasALineOfItsOwn) {
    // This fixture does not share the SetUp above, and interruptedCopy needs an order.rpt whose id
    // it can record.
    test::writeFile("order.rpt", "00 input\n");
    interruptedCopy("00 the complete result\n", "00 the com");
    JobState job;
    // The logging switch is read here, so this has to come before planOutput, the step that
    // completes the copy and logs it.
    job.reset();
    JobOutput output;
    ASSERT_TRUE(job.planOutput(output, "order.rpt", nullptr, {}));
    EXPECT_NE(log().find("Completed the interrupted copy of 'order.$$$' over 'order.rpt'.\n"),
              std::string::npos)
        << log();
    job.finishOutput(output);
}

}  // namespace
}  // namespace rovezizi
