// What only POSIX systems have: symbolic and hard links, devices and FIFOs,
// permission bits, owners and access lists.
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <vector>

#include "TestSupport.h"
#include "platform/FileOutputBuffer.h"

namespace rovezizi {
namespace {

namespace fs = std::filesystem;

// The tests use relative names, and the files under outside/ serve as link targets whose survival
// and content show whether an operation went through a link.
class PosixFileSystem : public test::TempFolderTest {
protected:
    // A folder beside the test's own that a planted link points into.
    void SetUp() override {
        // The base set-up goes first, because the relative names below are meant to land in the
        // folder it prepares.
        TempFolderTest::SetUp();
        fs::create_directory("outside");
        test::writeFile("outside/target.txt", "target");
    }
};

// One link has a target and the other dangles. The dangling one matters because a create that
// followed it would succeed and leave a new outside/none.txt, so both the failed status and the
// absence of that file are checked.
TEST_F(PosixFileSystem, NeverCreatesOrWritesThroughALink) {
    fs::create_symlink("outside/target.txt", "link.$$$");
    fs::create_symlink("outside/none.txt", "dangling.$$$");
    EXPECT_FALSE(createNewFile("link.$$$").ok());
    EXPECT_FALSE(createNewFile("dangling.$$$").ok());
    EXPECT_FALSE(openExistingForWriting("link.$$$").ok());
    EXPECT_FALSE(test::fileExists("outside/none.txt"));
    EXPECT_EQ(test::readFile("outside/target.txt"), "target");
}

// A symbolic link is a file of its own kind, while a hard link is a second name for the same file.
// So hard.$$$ shares its id with the target and raises the link count to 2, and removing that name
// brings the count back to 1 with the content intact.
TEST_F(PosixFileSystem, RemovesLinksAsNamesLeavingTheirTargets) {
    fs::create_symlink("outside/target.txt", "link.$$$");
    fs::create_hard_link("outside/target.txt", "hard.$$$");
    EXPECT_EQ(statusOfName("link.$$$").value.kind, FileKind::symbolicLink);
    EXPECT_EQ(statusOfName("hard.$$$").value.links, 2u);
    EXPECT_EQ(statusOfName("hard.$$$").value.id, statusOfName("outside/target.txt").value.id);
    ASSERT_TRUE(removeName("link.$$$").ok());
    ASSERT_TRUE(removeName("hard.$$$").ok());
    // symlink_status looks at the link itself, so a link left behind would be noticed whatever the
    // state of its target.
    EXPECT_FALSE(fs::exists(fs::symlink_status("link.$$$")));
    EXPECT_FALSE(test::fileExists("hard.$$$"));
    EXPECT_EQ(test::readFile("outside/target.txt"), "target");
    EXPECT_EQ(statusOfName("outside/target.txt").value.links, 1u);
}

// A relative target is taken from the folder of the link that holds it: chain leads to
// sub/relative, whose ../outside/target.txt becomes sub/../outside/target.txt, with the dots left
// in. A last name that does not exist is no error, whether reached through a link or given
// directly.
TEST_F(PosixFileSystem, ResolvesChainsOfLinks) {
    fs::create_directory("sub");
    fs::create_symlink("../outside/target.txt", "sub/relative");
    fs::create_symlink("sub/relative", "chain");
    fs::create_symlink((folder() / "outside/none.txt").string(), "dangling");
    // Two links that name each other have no end, so resolving must fail instead of going round.
    // The first can be made before the second exists, because creating a symbolic link does not
    // check its target.
    fs::create_symlink("loop1", "loop2");
    fs::create_symlink("loop2", "loop1");
    const struct {
        const char* name;
        std::string resolved;
    } cases[] = {{"outside/target.txt", "outside/target.txt"},
                 {"chain", "sub/../outside/target.txt"},
                 {"dangling", (folder() / "outside/none.txt").string()},
                 {"missing", "missing"}};
    for (const auto& c : cases) {
        const Result<std::string> resolved = resolveLinks(c.name);
        ASSERT_TRUE(resolved.ok()) << c.name << ": " << resolved.status.text();
        EXPECT_EQ(resolved.value, c.resolved) << c.name;
    }
    EXPECT_FALSE(resolveLinks("loop1").ok());
}

TEST_F(PosixFileSystem, DevicesAndFifosAreNeitherRegularNorWaitedFor) {
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    EXPECT_EQ(statusOfName("pipe").value.kind, FileKind::other);
    // No reader: the open fails at once instead of hanging the job.
    EXPECT_FALSE(openExistingForWriting("pipe").ok());
    // Only the device checks are skipped; the FIFO checks above have already run.
    if (!test::fileExists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    EXPECT_EQ(statusOfName("/dev/full").value.kind, FileKind::other);
    // Opening this device succeeds and it is the writes that fail for lack of space, so the error
    // has to surface through the buffer.
    Result<FileHandle> full = openExistingForWriting("/dev/full");
    ASSERT_TRUE(full.ok()) << full.status.text();
    FileOutputBuffer buffer(full.value, FileOutputBuffer::Mode::text);
    std::ostream output(&buffer);
    output << "line\n";
    // The stream may hold the short line until it is flushed, so the failure is looked for only
    // afterwards.
    output.flush();
    EXPECT_TRUE(output.fail());
    EXPECT_FALSE(buffer.failure().ok());
    // The stream's error state is not cleared, so later output must go on failing and not appear
    // to recover.
    output << "more";
    output.flush();
    EXPECT_TRUE(output.fail());
}

// A reader may follow a FIFO as it is written: each flush writes at once.
TEST_F(PosixFileSystem, TheOutputBufferWritesAFifoAtEveryFlush) {
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    // O_NONBLOCK lets the reading end open before there is a writer. With that reader in place the
    // open for writing below succeeds, unlike in the test before.
    const int reader = ::open("pipe", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    Result<FileHandle> pipe = openExistingForWriting("pipe");
    ASSERT_TRUE(pipe.ok()) << pipe.status.text();
    FileOutputBuffer buffer(pipe.value, FileOutputBuffer::Mode::text);
    std::ostream output(&buffer);
    char got[16] = {};
    for (const std::string line : {"first\n", "second\n"}) {
        output << line;
        output.flush();
        // A read gives just the bytes of one flush, 6 for the first line and 7 for the second, so
        // text mode leaves the line end a single byte. Had the flush held the text back, the
        // non-blocking read would return -1 instead of waiting.
        EXPECT_EQ(::read(reader, got, sizeof got), static_cast<ssize_t>(line.size()));
        EXPECT_EQ(std::string(got, line.size()), line);
    }
    ::close(reader);
}

TEST_F(PosixFileSystem, GivesAFileTheModeAndOwnershipOfAnother) {
    test::writeFile("order.rpt", "old");
    ASSERT_EQ(chmod("order.rpt", 0640), 0);
    const FileStatus original = statusOfName("order.rpt").value;
    EXPECT_EQ(original.mode, 0640u);
    EXPECT_TRUE(canKeepOwnership(original));

    Result<FileHandle> file = createNewFile("order.$$$");
    ASSERT_TRUE(file.ok());
    // Mode, owner and group are set through the open handle and read back by name after the close.
    ASSERT_TRUE(file.value.adoptOwnership(original).ok());
    ASSERT_TRUE(file.value.close().ok());
    const FileStatus copy = statusOfName("order.$$$").value;
    EXPECT_EQ(copy.mode, 0640u);
    EXPECT_EQ(copy.owner, original.owner);
    EXPECT_EQ(copy.group, original.group);

    // setMode is exact, whatever the umask.
    const mode_t previous = umask(0077);
    // Under this umask the new file gets no group or other permissions, so the 0664 found below
    // can only come from setMode.
    Result<FileHandle> other = createNewFile("other.$$$");
    // Restored before the first assertion: a failing ASSERT leaves the test at once, and the umask
    // belongs to the whole process.
    umask(previous);
    ASSERT_TRUE(other.ok());
    ASSERT_TRUE(other.value.setMode(0664).ok());
    EXPECT_EQ(statusOfName("other.$$$").value.mode, 0664u);

    // Giving a file to a different user takes root's rights, so the expected answer depends on who
    // runs the test.
    FileStatus foreign = original;
    foreign.owner = original.owner + 1;
    EXPECT_EQ(canKeepOwnership(foreign), geteuid() == 0);
}

TEST_F(PosixFileSystem, TellsAnExtendedAccessList) {
    test::writeFile("order.rpt", "x");
    // A list that also grants a second user read access: the kernel's binary
    // form, a version word and (tag, permissions, id) entries in tag order.
    struct Entry {
        std::uint16_t tag;
        std::uint16_t permissions;
        std::uint32_t id;
    };
    // The version takes 4 bytes and each entry 2 + 2 + 4 = 8, so the struct is 4 + 5 * 8 = 44
    // bytes without padding and can be passed on as it lies in memory.
    struct {
        std::uint32_t version = 2;
        Entry entries[5] = {{0x01, 6, 0xFFFFFFFFu},
                            {0x02, 4, 4242},
                            {0x04, 4, 0xFFFFFFFFu},
                            {0x10, 4, 0xFFFFFFFFu},
                            {0x20, 4, 0xFFFFFFFFu}};
    } list;
    if (setxattr("order.rpt", "system.posix_acl_access", &list, sizeof list, 0) != 0) {
        GTEST_SKIP() << "this file system keeps no access lists";
    }
    EXPECT_TRUE(statusOfName("order.rpt").value.extendedAcl);
}

}  // namespace
}  // namespace rovezizi
