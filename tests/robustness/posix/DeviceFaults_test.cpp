// Faults that POSIX systems can show to any user, root included: a device
// that takes no byte (/dev/full), and an input that can be read but not
// replaced (the append-only attribute, which even root's writes obey).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "JobFileSet.h"

namespace rovezizi {
namespace {

using namespace test;

// Marks a file append-only for its lifetime: it opens for reading, but any
// attempt to truncate or rewrite it fails.
class AppendOnly {
public:
    explicit AppendOnly(const std::string& name) : name_(name) { active_ = setFlag(true); }
    ~AppendOnly() {
        if (active_) setFlag(false);
    }
    AppendOnly(const AppendOnly&) = delete;
    AppendOnly& operator=(const AppendOnly&) = delete;

    // False where the file system or the rights do not allow the attribute.
    bool active() const { return active_; }

private:
    bool setFlag(bool on) const {
        const int fd = open(name_.c_str(), O_RDONLY);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_APPEND_FL) : (flags & ~FS_APPEND_FL);
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return done;
    }

    std::string name_;
    bool active_ = false;
};

class DeviceFaults : public JobFilesTest {};

TEST_F(DeviceFaults, AnOutputOnAFullDeviceIsAFailure) {
    if (!fileExists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    for (Job job : {Job::add, Job::update, Job::price}) {
        writeJobFiles();
        std::string error;
        EXPECT_EQ(runJob(job, "/dev/full", error), -1) << nameOf(job);
        EXPECT_EQ(error, "Unable to write file /dev/full") << nameOf(job);
        EXPECT_EQ(readFile("quote.txt"), quote()) << nameOf(job);
        EXPECT_EQ(readFile("order.rpt"), order()) << nameOf(job);
        // Written into, never replaced.
        struct stat device {};
        ASSERT_EQ(lstat("/dev/full", &device), 0);
        EXPECT_TRUE(S_ISCHR(device.st_mode)) << nameOf(job);
    }
}

// An input that can be read but not rewritten is refused before the job
// does its work, not after it, and leaves no temporary file behind.
TEST_F(DeviceFaults, AnInputThatCannotBeRewrittenIsRefusedAtTheStart) {
    const struct {
        Job job;
        const char* input;
        const char* temporary;
    } cases[] = {{Job::add, "order.rpt", "order.$$$"}, {Job::update, "quote.txt", "quote.$$$"}};
    for (const auto& c : cases) {
        writeJobFiles();
        const std::string original = readFile(c.input);
        const AppendOnly locked(c.input);
        if (!locked.active()) GTEST_SKIP() << "the append-only attribute is not available here";
        std::string error;
        EXPECT_EQ(runJob(c.job, nullptr, error), -1) << nameOf(c.job);
        EXPECT_EQ(error, std::string("Unable to open file ") + c.input);
        EXPECT_EQ(readFile(c.input), original) << nameOf(c.job);
        EXPECT_FALSE(fileExists(c.temporary)) << nameOf(c.job);
    }
}

// A FIFO given as an input would hold the job (and every job of the process
// after it) until some program writes into it: it is refused at once.
TEST_F(DeviceFaults, AFifoAsAnInputIsRefusedAtOnce) {
    const struct {
        Job job;
        const char* input;
        const char* output;
    } cases[] = {
        {Job::add, "order.rpt", "out.txt"},   {Job::add, "order.rpt", nullptr},
        {Job::check, "order.rpt", nullptr},   {Job::update, "quote.txt", "out.txt"},
        {Job::update, "quote.txt", nullptr},  {Job::update, "priced.rpt", "out.txt"},
        {Job::price, "quote.txt", "out.txt"}, {Job::price, "order.rpt", "out.txt"},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(nameOf(c.job)) + " reading " + c.input;
        writeJobFiles();
        std::filesystem::remove(c.input);
        ASSERT_EQ(mkfifo(c.input, 0600), 0);
        std::string error;
        EXPECT_EQ(runJob(c.job, c.output, error), -1) << what;
        EXPECT_EQ(error, std::string("Unable to open file ") + c.input) << what;
        EXPECT_FALSE(fileExists("out.txt")) << what;
        struct stat fifo {};
        ASSERT_EQ(lstat(c.input, &fifo), 0);
        EXPECT_TRUE(S_ISFIFO(fifo.st_mode)) << what;
        std::filesystem::remove(c.input);
    }
}

}  // namespace
}  // namespace rovezizi
