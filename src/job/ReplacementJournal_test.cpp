/*
 * Writes journals as real files in the test's folder and reads them back, then compares the sums
 * of two nearly equal files. Writing refuses an existing name, so a test that writes the same
 * journal again has to remove it first.
 */
#include "job/ReplacementJournal.h"

#include <string>

#include "TestSupport.h"

namespace rovezizi {
namespace {

class ReplacementJournalTest : public test::TempFolderTest {};

TEST_F(ReplacementJournalTest, ReadsBackWhatWasWrittenWhateverTheName) {
    // A line feed or nothing at all in the name must not upset where the fields after it are read.
    for (const std::string name : {"order.$$$", "with blanks and\nline feeds.$$$", ""}) {
        const JournalEntry entry{{7, 123456789012345ull}, name, 28672, 0xfedcba9876543210ull};
        ASSERT_TRUE(writeJournal("order.$$$journal", entry).ok());
        const Result<JournalEntry> read = readJournal("order.$$$journal");
        ASSERT_TRUE(read.ok()) << read.status.text();
        EXPECT_EQ(read.value.destination, entry.destination);
        EXPECT_EQ(read.value.temporary, name);
        EXPECT_EQ(read.value.size, entry.size);
        EXPECT_EQ(read.value.checksum, entry.checksum);
        EXPECT_FALSE(writeJournal("order.$$$journal", entry).ok()) << "never over a file";
        ASSERT_TRUE(removeName("order.$$$journal").ok());
    }
}

// A journal cut short anywhere (an interruption while it was written) is
// never taken for a whole one.
TEST_F(ReplacementJournalTest, AJournalCutShortIsNone) {
    ASSERT_TRUE(writeJournal("whole", {{1, 2}, "order.$$$", 10, 99}).ok());
    const std::string whole = test::readFile("whole");
    // Runs from the empty file up to one that lacks only its last byte; the whole length itself is
    // left out.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        test::writeFile("cut", whole.substr(0, size));
        EXPECT_FALSE(readJournal("cut").ok()) << size << " bytes";
    }
}

TEST_F(ReplacementJournalTest, SumsSizeAndContent) {
    test::writeFile("a", "complete result");
    test::writeFile("b", "complete resulT");
    Result<FileHandle> a = openRegularForReading("a", false);
    Result<FileHandle> b = openRegularForReading("b", false);
    const ContentSum first = sumOf(a.value).value;
    const ContentSum second = sumOf(b.value).value;
    // Both texts have 15 bytes and differ only in the last one, so the size cannot tell them apart
    // and the checksum has to.
    EXPECT_EQ(first.size, 15u);
    EXPECT_NE(first.checksum, second.checksum);
}

}  // namespace
}  // namespace rovezizi
