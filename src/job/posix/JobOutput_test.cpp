// The ways that only POSIX systems show: links at the destination and at
// the temporary name, devices, modes and owners.
#include "job/JobOutput.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "job/JobFiles.h"
#include "job/JobState.h"

namespace rovezizi {
namespace {

namespace fs = std::filesystem;

// Each test starts with an input `order.rpt` that has one name, and a file in `outside` that shows
// whether anything was written through a link.
class PosixJobOutput : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        fs::create_directory("outside");
        test::writeFile("outside/target.txt", "target");
        test::writeFile("order.rpt", "00 input\n");
    }

    // Takes a job from plan to commit and stops at the first step that fails, without calling
    // abandon(). The caller owns `output`, so it can still ask way() afterwards. The job's only
    // input is `order.rpt`, whatever the destination.
    static Status run(JobOutput& output, const std::string& name, bool replacesInput,
                      const std::string& content) {
        Status planned = output.plan(name, replacesInput, {"order.rpt"});
        if (!planned.ok()) return planned;
        Status opened = output.open();
        if (!opened.ok()) return opened;
        output.stream() << content;
        return output.commit();
    }

    // Uses lstat so that a link would show its own mode, not its target's. The mask drops the file
    // type and keeps the permission, set-id and sticky bits; if lstat fails, the zeroed struct
    // gives 0.
    static mode_t modeOf(const std::string& name) {
        struct stat info {};
        lstat(name.c_str(), &info);
        return info.st_mode & 07777;
    }
};

TEST_F(PosixJobOutput, ALinkAtTheTemporaryNameIsRemovedNotWrittenThrough) {
    const struct {
        const char* what;
        void (*plant)();
    } links[] = {
        {"symbolic", [] { fs::create_symlink("outside/target.txt", "order.$$$"); }},
        {"dangling", [] { fs::create_symlink("outside/none.txt", "order.$$$"); }},
        {"hard", [] { fs::create_hard_link("outside/target.txt", "order.$$$"); }},
    };
    for (const auto& link : links) {
        // The round before left the priced text here; without a fresh input the check for "00
        // priced" could pass on an old result.
        test::writeFile("order.rpt", "00 input\n");
        link.plant();
        JobOutput output;
        const Status done = run(output, "order.rpt", true, "00 priced\n");
        ASSERT_TRUE(done.ok()) << link.what << ": " << done.text();
        EXPECT_EQ(test::readFile("order.rpt"), "00 priced\n") << link.what;
        // This catches writing through the symbolic and the hard link; the dangling one would show
        // by creating `none.txt`, which the next check looks for.
        EXPECT_EQ(test::readFile("outside/target.txt"), "target") << link.what;
        EXPECT_FALSE(test::fileExists("outside/none.txt")) << link.what;
        // symlink_status looks at the name itself. Plain exists() follows links and would report a
        // dangling link left here as absent.
        EXPECT_FALSE(fs::exists(fs::symlink_status("order.$$$"))) << link.what;
    }
}

TEST_F(PosixJobOutput, ALinkTheCallerNamedIsFollowedAndStaysALink) {
    fs::create_symlink("outside/target.txt", "out.txt");
    JobOutput output;
    ASSERT_TRUE(run(output, "out.txt", false, "new\n").ok());
    EXPECT_EQ(output.way(), JobOutput::Way::atomic);
    // A rename onto `out.txt` itself would have put a plain file in the link's place, so the
    // replacement has to happen at the link's target.
    EXPECT_TRUE(fs::is_symlink("out.txt"));
    EXPECT_EQ(test::readFile("outside/target.txt"), "new\n");
    EXPECT_FALSE(test::fileExists("outside/target.$$$"));
}

// Renaming a new file over `order.rpt` would leave the second name with the old content, so such a
// file is overwritten in place from the complete temporary file.
TEST_F(PosixJobOutput, AFileWithSeveralNamesIsCopiedOverKeepingItsIdentity) {
    fs::create_hard_link("order.rpt", "outside/second-name.rpt");
    struct stat before {};
    ASSERT_EQ(stat("order.rpt", &before), 0);
    // Several blocks of the copy, every byte value.
    std::string content;
    // The pattern repeats every 251 bytes, which no power-of-two block size is a multiple of, so a
    // block of such a size that was repeated or misplaced would change the content.
    for (int i = 0; i < 25000; ++i) content += static_cast<char>(i % 251);
    JobOutput output;
    ASSERT_TRUE(run(output, "order.rpt", true, content).ok());
    EXPECT_EQ(output.way(), JobOutput::Way::copyBack);
    EXPECT_EQ(test::readFile("outside/second-name.rpt"), content);
    struct stat after {};
    ASSERT_EQ(stat("order.rpt", &after), 0);
    // The same inode with still two links proves that the file was overwritten and not replaced by
    // another one.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_FALSE(test::fileExists("order.$$$"));
}

// Without a journal a file at the temporary name is no complete result (a
// copy that began left one): it goes, and a failed job takes its own away.
TEST_F(PosixJobOutput, TheCopyFallbackRemovesALeftoverAndCleansUpAfterAFailure) {
    // The second name is what makes the job copy back; with one name it would replace the file
    // atomically.
    fs::create_hard_link("order.rpt", "outside/second-name.rpt");
    test::writeFile("order.$$$", "00 half of an earlier run");
    JobOutput replaced;
    ASSERT_TRUE(run(replaced, "order.rpt", true, "00 priced\n").ok());
    EXPECT_EQ(replaced.way(), JobOutput::Way::copyBack);
    EXPECT_EQ(test::readFile("outside/second-name.rpt"), "00 priced\n");
    EXPECT_FALSE(test::fileExists("order.$$$"));
    EXPECT_FALSE(test::fileExists("order.$$$journal"));

    // The copy kept both names, so this job falls back to copying too. It is abandoned before
    // commit, so the destination still holds the first job's result.
    JobOutput failed;
    ASSERT_TRUE(failed.plan("order.rpt", true, {"order.rpt"}).ok());
    ASSERT_TRUE(failed.open().ok());
    failed.stream() << "00 half";
    failed.abandon();
    EXPECT_FALSE(test::fileExists("order.$$$"));
    EXPECT_EQ(test::readFile("order.rpt"), "00 priced\n");
}

// The user's own attributes stay with a file replaced in one step.
TEST_F(PosixJobOutput, TheUserAttributesOfAReplacedFileAreKept) {
    // The 12 bytes are "configurator" without a terminator. The value read back below therefore
    // ends as a string only because its buffer starts zeroed.
    if (setxattr("order.rpt", "user.origin", "configurator", 12, 0) != 0) {
        GTEST_SKIP() << "no user attributes on this file system";
    }
    JobOutput output;
    ASSERT_TRUE(run(output, "order.rpt", true, "00 priced\n").ok());
    EXPECT_EQ(output.way(), JobOutput::Way::atomic);
    char value[32] = {};
    ASSERT_EQ(getxattr("order.rpt", "user.origin", value, sizeof value), 12);
    EXPECT_EQ(std::string(value), "configurator");
}

// A FIFO given as an input refuses at once instead of waiting for a writer.
TEST_F(PosixJobOutput, AFifoIsNoInput) {
    // Nothing ever opens the writing end, so a plain blocking open for reading would hang the test
    // here instead of failing it.
    ASSERT_EQ(mkfifo("pipe.rpt", 0600), 0);
    JobState job;
    InputFile input;
    EXPECT_FALSE(job.openInput("pipe.rpt", input));
    EXPECT_EQ(job.errorText(), "Unable to open file pipe.rpt");
    JobOutput inPlace;
    // Planning a replacement of the FIFO has to give the same message as opening it for input.
    EXPECT_EQ(inPlace.plan("pipe.rpt", true, {"pipe.rpt"}).text(), "Unable to open file pipe.rpt");
}

// A link swapped in for the destination while the job ran is never written
// through: the job fails and the link and its target stay.
TEST_F(PosixJobOutput, ALinkSwappedInForTheDestinationIsNotReplaced) {
    // The steps are called one by one because the swap must fall between open() and commit(),
    // after the destination was planned as a plain file.
    JobOutput output;
    ASSERT_TRUE(output.plan("order.rpt", true, {"order.rpt"}).ok());
    ASSERT_TRUE(output.open().ok());
    output.stream() << "00 priced\n";
    fs::remove("order.rpt");
    fs::create_symlink("outside/target.txt", "order.rpt");
    EXPECT_EQ(output.commit().text(),
              "The file 'order.rpt' was changed by another program while the job ran; the result "
              "is kept in 'order.$$$'");
    output.abandon();
    EXPECT_TRUE(fs::is_symlink("order.rpt"));
    EXPECT_EQ(test::readFile("outside/target.txt"), "target");
}

TEST_F(PosixJobOutput, ADeviceIsWrittenDirectlyAndStaysADevice) {
    // Opening this device succeeds but writing to it fails as if the disk were full, so the error
    // comes from the output and not from the open.
    if (!test::fileExists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    JobOutput output;
    ASSERT_TRUE(output.plan("/dev/full", false, {"order.rpt"}).ok());
    EXPECT_EQ(output.way(), JobOutput::Way::direct);
    ASSERT_TRUE(output.open().ok());
    output.stream() << "line\n";
    // Streaming a line reports nothing here; the failed write shows in what commit() returns.
    EXPECT_EQ(output.commit().text(), "Unable to write file /dev/full");
    output.abandon();
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(PosixJobOutput, TheResultAndALeftTemporaryFileKeepTheMode) {
    // A mode that the usual creation masks do not produce, so finding it again means it was taken
    // over from the replaced file.
    ASSERT_EQ(chmod("order.rpt", 0604), 0);
    JobOutput replaced;
    ASSERT_TRUE(run(replaced, "order.rpt", true, "00 priced\n").ok());
    EXPECT_EQ(modeOf("order.rpt"), 0604u);

    // This file has one name, and here abandon() leaves the temporary file in place, unlike in the
    // copy fallback; it must not be open to more users than the original.
    JobOutput failed;
    ASSERT_TRUE(failed.plan("order.rpt", true, {"order.rpt"}).ok());
    ASSERT_TRUE(failed.open().ok());
    failed.abandon();
    EXPECT_EQ(modeOf("order.$$$"), 0604u);
}

TEST_F(PosixJobOutput, TheExtraDollarIsTriedSixteenTimes) {
    // Every candidate name is another name of the input.
    std::string name = "order.$$$";
    // Makes 17 links, from three dollars up to 19: the first name and sixteen longer ones. They
    // are refused for being the same file as the input, since their names differ from it.
    for (int i = 0; i <= 16; ++i, name += '$') fs::create_hard_link("order.rpt", name);
    const Result<std::string> none = temporaryNameFor("order.rpt", {"order.rpt"});
    EXPECT_EQ(none.status.text(),
              "Unable to find a name for 'order.$$$' that names no input of the job");
    // After the loop `name` has 20 dollars, one more than the last link, so cutting one off frees
    // the longest candidate. The 16 before it are still taken.
    fs::remove(name.substr(0, name.size() - 1));
    EXPECT_EQ(temporaryNameFor("order.rpt", {"order.rpt"}).value, "order.$$$$$$$$$$$$$$$$$$$");
}

}  // namespace
}  // namespace rovezizi
