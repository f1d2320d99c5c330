/*
 * Feeds JobState from memory streams to check how lines are counted and how a read error is told
 * from the end of the input.
 */
#include "job/JobState.h"

#include <ios>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>

#include "TestSupport.h"
#include "records/ConfigRecord.h"

namespace rovezizi {
namespace {

class JobStateTest : public test::TempFolderTest {};

TEST_F(JobStateTest, ReadRecordCountsLinesAndKeepsALastLineWithoutLineEnd) {
    JobState job;
    ConfigRecord record;
    std::istringstream empty("");
    EXPECT_FALSE(job.readRecord(empty, record));
    EXPECT_EQ(job.recsIn, 0);

    std::istringstream lines("00a\n\n07 last");
    EXPECT_TRUE(job.readRecord(lines, record));
    EXPECT_STREQ(record.text(), "00a");
    // The empty line between the two line ends is a record of length 0, not the end.
    EXPECT_TRUE(job.readRecord(lines, record));
    EXPECT_EQ(record.length(), 0);
    EXPECT_TRUE(job.readRecord(lines, record));
    EXPECT_STREQ(record.text(), "07 last");
    EXPECT_FALSE(job.readRecord(lines, record));
    EXPECT_EQ(job.recsIn, 3);
}

// A stream buffer that gives `text`, then fails the next read by throwing,
// as a file stream's buffer does when the system's read fails.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::string text) : text_(std::move(text)) {
        // The read area points into text_, so the member must hold the text before this call and
        // stay unchanged after it.
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

protected:
    // The stream catches this exception and sets badbit, which is what checkReadComplete looks at;
    // a plain end of file sets eofbit instead.
    int_type underflow() override { throw std::ios_base::failure("read error"); }

private:
    std::string text_;
};

TEST_F(JobStateTest, AReadErrorEndsTheReadingAndIsReported) {
    FailingBuffer buffer("00a\n07 cut");
    std::istream input(&buffer);
    JobState job;
    ConfigRecord record;
    EXPECT_TRUE(job.readRecord(input, record));
    EXPECT_STREQ(record.text(), "00a");
    // At most three more reads are tried, so a reader that never stops fails the test instead of
    // hanging it.
    int more = 0;
    while (more < 3 && job.readRecord(input, record)) ++more;
    EXPECT_LT(more, 3);
    EXPECT_FALSE(job.checkReadComplete(input, "order.rpt"));
    EXPECT_EQ(job.errorText(), "Unable to read file order.rpt");
}

}  // namespace
}  // namespace rovezizi
