/*
 * Runs handles, name functions and the output buffer on real files and reads the content back
 * separately, so a call is judged by what stands in the file as well as by its status. The names
 * are mostly relative and the fixture's folder has to be the current one: one test reaches the
 * same file through folder() too. In the last two tests a stream writes to a buffer and the buffer
 * to a handle, so writeOut() comes before close().
 */
#include "platform/FileSystem.h"

#include <filesystem>
#include <ostream>

#include "TestSupport.h"
#include "platform/FileOutputBuffer.h"

namespace rovezizi {
namespace {

class FileSystem : public test::TempFolderTest {};

// Hands the open handle over by move, since only one handle may own the descriptor. A failure is
// recorded with EXPECT, because ASSERT needs a function that returns void; the caller then gets
// whatever handle the failed result holds.
FileHandle created(const std::string& name) {
    Result<FileHandle> file = createNewFile(name);
    EXPECT_TRUE(file.ok()) << file.status.text();
    return std::move(file.value);
}

TEST_F(FileSystem, CreatesANewFileOnlyWhereNothingStands) {
    FileHandle file = created("new.txt");
    ASSERT_TRUE(file.isOpen());
    EXPECT_TRUE(file.write("abc", 3).ok());
    EXPECT_TRUE(file.flushToDisk().ok());
    EXPECT_TRUE(file.close().ok());
    EXPECT_EQ(test::readFile("new.txt"), "abc");

    const Result<FileHandle> again = createNewFile("new.txt");
    EXPECT_FALSE(again.ok());
    EXPECT_NE(again.status.text().find("new.txt"), std::string::npos) << again.status.text();
    EXPECT_EQ(test::readFile("new.txt"), "abc");

    std::filesystem::create_directory("folder");
    EXPECT_FALSE(createNewFile("folder").ok());
    EXPECT_FALSE(createNewFile("missing/new.txt").ok());
}

TEST_F(FileSystem, RemovesANameButNeverAFolder) {
    test::writeFile("old.txt", "x");
    EXPECT_TRUE(removeName("old.txt").ok());
    EXPECT_FALSE(test::fileExists("old.txt"));
    EXPECT_TRUE(removeName("old.txt").ok()) << "nothing there is no failure";
    std::filesystem::create_directory("folder");
    EXPECT_FALSE(removeName("folder").ok());
    EXPECT_TRUE(test::fileExists("folder"));
}

TEST_F(FileSystem, TellsWhatStandsAtAName) {
    test::writeFile("file.txt", "12345");
    std::filesystem::create_directory("folder");
    const Result<FileStatus> file = statusOfName("file.txt");
    ASSERT_TRUE(file.ok()) << file.status.text();
    EXPECT_EQ(file.value.kind, FileKind::regular);
    EXPECT_EQ(file.value.size, 5u);
    EXPECT_EQ(file.value.links, 1u);
    EXPECT_FALSE(file.value.extendedAcl);
    EXPECT_EQ(statusOfName("folder").value.kind, FileKind::directory);
    EXPECT_EQ(statusOfName("missing.txt").value.kind, FileKind::missing);
    // A missing folder on the way is an answer and not an error: the status is ok and the kind is
    // missing.
    EXPECT_TRUE(statusOfName("missing/file.txt").ok());
    EXPECT_EQ(statusOfName("missing/file.txt").value.kind, FileKind::missing);

    // The open file tells the same identity as its name.
    Result<FileHandle> open = openExistingForWriting("file.txt");
    ASSERT_TRUE(open.ok()) << open.status.text();
    const Result<FileStatus> opened = open.value.status();
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened.value.id, file.value.id);
    EXPECT_NE(statusOfName("folder").value.id, file.value.id);
}

TEST_F(FileSystem, WritesIntoAnExistingFileFromItsStartAfterTruncation) {
    test::writeFile("file.txt", "old content");
    Result<FileHandle> open = openExistingForWriting("file.txt");
    ASSERT_TRUE(open.ok()) << open.status.text();
    // Three bytes go over the first three of "old content", and the other eight stay.
    ASSERT_TRUE(open.value.write("new", 3).ok());
    EXPECT_EQ(test::readFile("file.txt"), "new content") << "opening truncates nothing";
    // Truncation also brings the position back to 0. Left at 3, the next write would give three
    // zero bytes and then "NEW".
    ASSERT_TRUE(open.value.truncate().ok());
    ASSERT_TRUE(open.value.write("NEW", 3).ok());
    ASSERT_TRUE(open.value.close().ok());
    EXPECT_EQ(test::readFile("file.txt"), "NEW");
    EXPECT_FALSE(openExistingForWriting("missing.txt").ok());
    EXPECT_FALSE(test::fileExists("missing.txt"));
}

TEST_F(FileSystem, ReplacesAFileInOneStep) {
    test::writeFile("order.rpt", "old");
    FileHandle file = created("order.$$$");
    ASSERT_TRUE(file.write("new", 3).ok());
    // Taken while the handle is open; the same identity under the final name shows that the file
    // itself was moved there and not copied.
    const FileId replacement = file.status().value.id;
    ASSERT_TRUE(file.flushToDisk().ok());
    ASSERT_TRUE(file.close().ok());

    const Status replaced = replaceAtomically("order.$$$", "order.rpt");
    ASSERT_TRUE(replaced.ok()) << replaced.text();
    EXPECT_EQ(test::readFile("order.rpt"), "new");
    EXPECT_FALSE(test::fileExists("order.$$$"));
    EXPECT_EQ(statusOfName("order.rpt").value.id, replacement);

    // Through an absolute name as well (Windows needs full names).
    test::writeFile("second.$$$", "second");
    const std::string absolute = (folder() / "order.rpt").string();
    ASSERT_TRUE(replaceAtomically("second.$$$", absolute).ok());
    EXPECT_EQ(test::readFile("order.rpt"), "second");

    EXPECT_FALSE(replaceAtomically("missing.$$$", "order.rpt").ok());
    EXPECT_EQ(test::readFile("order.rpt"), "second");
}

TEST_F(FileSystem, TheOutputBufferWritesThePlatformsLineEndsInTextMode) {
    const std::string end = textLineEnd();
    const struct {
        FileOutputBuffer::Mode mode;
        std::string expected;
    } cases[] = {{FileOutputBuffer::Mode::binary, "a\nbc\n\nd"},
                 {FileOutputBuffer::Mode::text, "a" + end + "bc" + end + end + "d"}};
    for (const auto& c : cases) {
        // The second round finds the file of the first, and createNewFile() refuses a taken name.
        // In the first round nothing is there, which removeName() counts as success.
        ASSERT_TRUE(removeName("out.txt").ok());
        FileHandle file = created("out.txt");
        FileOutputBuffer buffer(file, c.mode);
        std::ostream output(&buffer);
        // The text arrives as a string, as single characters and as a block, with line ends
        // inside, alone and at the start of a piece, so that each way in has to convert them.
        output << "a\nb";
        output.put('c');
        output.put('\n');
        output.write("\nd", 2);
        EXPECT_TRUE(buffer.writeOut());
        EXPECT_TRUE(output.good());
        EXPECT_TRUE(buffer.failure().ok());
        ASSERT_TRUE(file.close().ok());
        EXPECT_EQ(test::readFile("out.txt"), c.expected);
    }
}

// A regular file is handed to the system in blocks: a flush after a line
// leaves the bytes gathered; a full buffer and writeOut() write them.
TEST_F(FileSystem, TheOutputBufferWritesARegularFileInBlocksAndCarriesLargeWrites) {
    FileHandle file = created("out.txt");
    FileOutputBuffer buffer(file, FileOutputBuffer::Mode::binary);
    std::ostream output(&buffer);
    output << "held\n";
    output.flush();
    EXPECT_TRUE(output.good());
    EXPECT_EQ(test::readFile("out.txt"), "");
    EXPECT_TRUE(buffer.writeOut());
    EXPECT_EQ(test::readFile("out.txt"), "held\n");
    // 200000 is 3 * 65536 + 3392, so 3392 bytes are still gathered after the flush. The 5 bytes of
    // "held\n" were written before and do not count towards the blocks.
    const std::string large(200000, 'z');
    output << large;
    output.flush();
    // three full blocks of 64 KiB are written, the rest stays gathered
    EXPECT_EQ(test::readFile("out.txt").size(), 5u + 3u * 65536u);
    // single bytes past the end of the gathering room, then a write across it
    std::string bytes;
    // With 3392 bytes held, 70000 more make 73392 and pass one block by 7856; the 60000 that
    // follow make 67856 and pass another. The changing letters let a lost or doubled byte show in
    // the comparison.
    for (int i = 0; i < 70000; ++i) {
        bytes += static_cast<char>('a' + i % 26);
        output.put(bytes.back());
    }
    output.write(large.data(), 60000);
    bytes.append(large, 0, 60000);
    EXPECT_TRUE(buffer.writeOut());
    EXPECT_TRUE(output.good());
    ASSERT_TRUE(file.close().ok());
    EXPECT_EQ(test::readFile("out.txt"), "held\n" + large + bytes);
}

}  // namespace
}  // namespace rovezizi
