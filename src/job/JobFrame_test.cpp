/*
 * Tests the frame around a job through its results, its stored error text and the log file it
 * leaves. The cases run the frame's calls in the order a job would, with an error or a class dump
 * put in between.
 */
#include "job/JobFrame.h"

#include <cstdio>
#include <string>

#include "TestSupport.h"

namespace rovezizi {
namespace {

using namespace test;

class JobFrameTest : public LoggedTest {};

constexpr JobLogTexts kWithFailureLine = {"Job() failed : '%s'.\n", "Job() return '%d'."};
constexpr JobLogTexts kWithoutFailureLine = {nullptr, "Job return '%d'."};

TEST_F(JobFrameTest, EndsWithTheResultOrMinusOneAndTheJobsOwnLines) {
    struct Case {
        const char* what;
        JobLogTexts texts;
        const char* error;  // stored during the job, "" for none
        bool dump;
        // finish() is passed 3 in every case, so -1 can only come from the stored error.
        int expected;
        std::string lines;  // what the frame logs, location prefixes cut
    } cases[] = {
        {"success", kWithFailureLine, "", false, 3,
         "Job('a.rpt','') entry.\nJob() return '3'. Elapsed time: "},
        {"failure", kWithFailureLine, "broken", false, -1,
         "Job('a.rpt','') entry.\nJob() failed : 'broken'.\n Elapsed time: "},
        {"failure without its own line", kWithoutFailureLine, "broken", false, -1,
         "Job('a.rpt','') entry.\nJob return '-1'. Elapsed time: "},
        {"the dump before the return line", kWithoutFailureLine, "", true, 3,
         "Job('a.rpt','') entry.\n\n===========Class Dump =============\nstate\n"
         "===========End Dump================\nJob return '3'. Elapsed time: "},
    };
    for (const Case& c : cases) {
        // Each case starts without a log file, so the text read back holds only its own lines.
        std::remove(kLogFileName);
        JobState job;
        JobFrame frame(job, c.texts);
        frame.enter("Job(" + quotedName("a.rpt") + "," + quotedName(nullptr) + ") entry.\n");
        if (*c.error != '\0') job.storeError(c.error);
        const int result =
            c.dump ? frame.finish(3, [](StreamedLogLine& line) { line.append("state\n"); })
                   : frame.finish(3);
        EXPECT_EQ(result, c.expected) << c.what;
        // The lines without their "[file(line)]: " prefixes.
        std::string logged;
        const std::string text = log();
        // Each entry is cut after its "]: " and kept up to and including the newline before the
        // next "[". With "[f(1)]: A\n[f(2)]: B", the first pass finds 5 and 9, keeps "A\n" and
        // moves to 10; the second keeps "B" and ends. The dump's inner newlines are not followed
        // by "[", so it stays one entry.
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t prefixEnd = text.find("]: ", at);
            const std::size_t next = text.find("\n[", at);
            if (prefixEnd == std::string::npos) break;
            logged +=
                text.substr(prefixEnd + 3, next == std::string::npos ? std::string::npos
                                                                     : next + 1 - (prefixEnd + 3));
            if (next == std::string::npos) break;
            at = next + 1;
        }
        // Only the start is compared, since the elapsed time that follows differs from run to run.
        EXPECT_EQ(logged.substr(0, c.lines.size()), c.lines) << c.what << "\n" << text;
    }
}

// Once the log was on in the process, a job that finds it switched off
// makes no dump.
TEST_F(JobFrameTest, AJobWithTheLogOffNeverMakesItsDump) {
    for (const char* logging : {"ON", "OFF"}) {
        // Set before the frame is built, because its constructor resets the job's logging switch.
        setLoggingSwitch(logging);
        JobState job;
        JobFrame frame(job, kWithoutFailureLine);
        bool dumped = false;
        EXPECT_EQ(frame.finish(1, [&dumped](StreamedLogLine& /*line*/) { dumped = true; }), 1);
        EXPECT_EQ(dumped, std::string(logging) == "ON") << logging;
    }
}

// Construction leaves the earlier text in place; rejecting the parameters then replaces it.
TEST_F(JobFrameTest, RefusesMissingNamesAndKeepsAnEarlierError) {
    JobState job;
    job.storeError("earlier");
    JobFrame frame(job, kWithFailureLine);
    EXPECT_EQ(job.errorText(), "earlier");
    EXPECT_EQ(frame.rejectParameters(), -1);
    EXPECT_EQ(job.errorText(), "Bad Parms");
}

}  // namespace
}  // namespace rovezizi
