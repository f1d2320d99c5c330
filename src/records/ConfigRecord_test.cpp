/*
 * Checks ConfigRecord by the text it holds after each operation, compared whole through
 * wholeText() so that zero bytes and lengths count too. The tests go from filling, appending and
 * copying, through the type code, to reading and writing lines on string streams, and end with a
 * round trip of both. The tables carry the input or a label that is printed when a case fails.
 */
#include "records/ConfigRecord.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "RecordText.h"

namespace rovezizi {
namespace {

using test::recordOf;
using test::wholeText;

TEST(ConfigRecord, AssignmentsFillAndCutAsTold) {
    using namespace std::string_literals;
    ConfigRecord record;
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain function pointer, so each case can hold
        // its own call.
        void (*assign)(ConfigRecord&);
        std::string expected;
    } cases[] = {
        {"blank", [](ConfigRecord& r) { r.makeBlank(4, '*'); }, "****"},
        {"blank of 0", [](ConfigRecord& r) { r.makeBlank(0, ' '); }, " "},
        {"counted, longer text", [](ConfigRecord& r) { r.assignCounted(3, "abcdef"); }, "abc"},
        {"counted, shorter text", [](ConfigRecord& r) { r.assignCounted(5, "ab"); }, "ab\0\0\0"s},
        {"counted, null", [](ConfigRecord& r) { r.assignCounted(2, nullptr); }, "\0\0"s},
        {"counted, 0", [](ConfigRecord& r) { r.assignCounted(0, "ab"); }, ""},
        {"text", [](ConfigRecord& r) { r.assignText("06001"); }, "06001"},
        {"text, null", [](ConfigRecord& r) { r.assignText(nullptr); }, ""},
        {"padded, shorter", [](ConfigRecord& r) { r.assignPadded(6, "00ab", '.'); }, "00ab.."},
        {"padded, longer", [](ConfigRecord& r) { r.assignPadded(3, "00abc", '.'); }, "00a"},
        {"padded, null", [](ConfigRecord& r) { r.assignPadded(2, nullptr, '.'); }, ".."},
    };
    for (const Case& c : cases) {
        // Each case starts from a text longer than its expected result, so leftovers of the
        // earlier content would show.
        record.assignText("previous text");
        c.assign(record);
        EXPECT_EQ(wholeText(record), c.expected) << c.what;
        // Reads one position past the text, where the class invariant requires a zero byte.
        EXPECT_EQ(record.text()[record.length()], '\0') << c.what;
    }
}

TEST(ConfigRecord, AppendingKeepsZeroBytesAndTheTerminator) {
    ConfigRecord record = recordOf("08AB");
    // The explicit count carries the zero byte along; a count taken from the literal by strlen
    // would stop after "x".
    record.appendText("x\0y", 3);
    record.appendFill(2, ' ');
    record.appendText(nullptr, 4);
    EXPECT_EQ(wholeText(record), std::string("08ABx\0y  ", 9));
    // The length is now 4 + 3 + 2 = 9, but only "08ABx" lies before the zero byte.
    EXPECT_EQ(record.visibleLength(), 5u);

    ConfigRecord other = recordOf("12");
    other.appendRecord(record);
    EXPECT_EQ(wholeText(other), std::string("1208ABx\0y  ", 11));
    // Source and target are the same text here, which must double from 11 to 22 characters.
    other.appendRecord(other);
    EXPECT_EQ(other.length(), 22u);
    EXPECT_EQ(other.text()[22], '\0');
}

TEST(ConfigRecord, CopiesAreDeepAndSelfAssignmentChangesNothing) {
    ConfigRecord original = recordOf("07 system");
    ConfigRecord copy(original);
    // A write into the copy must not reach the original; below, a write into the original must not
    // reach the assigned record.
    copy.mutableText()[0] = 'X';
    EXPECT_EQ(wholeText(original), "07 system");

    ConfigRecord assigned;
    assigned = original;
    original.mutableText()[1] = 'Y';
    EXPECT_EQ(wholeText(assigned), "07 system");

    // Through the alias the next line assigns the record to itself, which must keep the text and
    // with it type 7.
    ConfigRecord& alias = assigned;
    assigned = alias;
    EXPECT_EQ(wholeText(assigned), "07 system");
    EXPECT_EQ(assigned.typeCode(), 7);
}

TEST(ConfigRecord, TypeCodeNeedsTwoLeadingDigits) {
    // In the last two cases the zero byte and the 5 stand in separate literals, because "\05"
    // would be read as one octal escape.
    const struct {
        std::string text;
        int type;
    } cases[] = {
        {"06", 6},
        {"99xyz", 99},
        {"00", 0},
        {"1", -1},
        {"", -1},
        {"A1", -1},
        {"1 2", -1},
        {" 12", -1},
        {"-1", -1},
        {"9a", -1},
        {std::string("0\0"
                     "5",
                     3),
         -1},
        {std::string("\0"
                     "05",
                     3),
         -1},
    };
    for (const auto& c : cases) {
        ConfigRecord record;
        // Gives the record its length first, then the characters are copied in; assignText would
        // stop at a zero byte inside the case's text.
        record.assignCounted(c.text.size(), nullptr);
        std::copy(c.text.begin(), c.text.end(), record.mutableText());
        EXPECT_EQ(record.typeCode(), c.type) << "'" << c.text << "'";
    }
}

// Only the last two digits of a code are kept, so 311 becomes "11". A one-character or empty
// record and the code -1 leave the text alone.
TEST(ConfigRecord, SetTypeCodeWritesTwoDigitsOnlyWhereThereIsRoom) {
    const struct {
        std::string text;
        int code;
        std::string expected;
    } cases[] = {
        {"xxxx", 8, "08xx"}, {"xxxx", 311, "11xx"}, {"xx", 95, "95"},
        {"x", 6, "x"},       {"", 6, ""},           {"xxxx", -1, "xxxx"},
    };
    for (const auto& c : cases) {
        ConfigRecord record = recordOf(c.text);
        record.setTypeCode(c.code);
        EXPECT_EQ(wholeText(record), c.expected) << c.text << " <- " << c.code;
    }
}

// Reads `input` to its end and lists each record with its result.
std::vector<std::pair<std::string, int>> readAll(const std::string& input) {
    std::istringstream in(input);
    std::vector<std::pair<std::string, int>> reads;
    ConfigRecord record;
    for (;;) {
        const int result = record.readLine(in, '\n');
        // The read with result 0 is listed too, since it may hold a last line that has no line
        // feed.
        reads.emplace_back(wholeText(record), result);
        if (result == 0) {
            return reads;
        }
    }
}

// Each list ends with a result of 0: on an empty record when the input is empty or ends in a line
// feed, else on the last line itself.
TEST(ConfigRecord, ReadLineReportsEachLineAndTheEnd) {
    using Reads = std::vector<std::pair<std::string, int>>;
    const std::string longLine(300, 'x');
    // Used twice in one input, once with and once without a line feed, so equal text gives result
    // 1 and then 0.
    const std::string blockLine(128, 'y');
    const struct {
        const char* what;
        std::string input;
        Reads expected;
    } cases[] = {
        {"type line", "06\n", {{"06", 1}, {"", 0}}},
        {"empty line", "\n", {{"", 1}, {"", 0}}},
        {"empty input", "", {{"", 0}}},
        {"carriage return kept", "00ab\r\n", {{"00ab\r", 1}, {"", 0}}},
        {"last line without end", "01\n07 x", {{"01", 1}, {"07 x", 0}}},
        {"long line", longLine + "\n", {{longLine, 1}, {"", 0}}},
        {"exactly one block", blockLine + "\n" + blockLine, {{blockLine, 1}, {blockLine, 0}}},
        {"blanks kept", "  \t \n", {{"  \t ", 1}, {"", 0}}},
        {"zero byte kept", std::string("a\0b\n", 4), {{std::string("a\0b", 3), 1}, {"", 0}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readAll(c.input), c.expected) << c.what;
    }
}

TEST(ConfigRecord, ReadLineWithOtherDelimiterAndFailedStream) {
    std::istringstream in("a;b");
    ConfigRecord record;
    EXPECT_EQ(record.readLine(in, ';'), 1);
    EXPECT_EQ(wholeText(record), "a");
    // The input ends before another ';', so "b" is delivered together with the result 0.
    EXPECT_EQ(record.readLine(in, ';'), 0);
    EXPECT_EQ(wholeText(record), "b");

    std::istringstream failed("06\n");
    failed.setstate(std::ios_base::failbit);
    // readLine clears the record before it tries the stream, so the old text must be gone although
    // nothing can be read.
    record.assignText("old");
    EXPECT_EQ(record.readLine(failed, '\n'), 0);
    EXPECT_EQ(wholeText(record), "");
}

TEST(ConfigRecord, WriteLineStopsAtTheFirstZeroByteAndReportsFailure) {
    std::ostringstream out;
    ConfigRecord record = recordOf("06001EMAabc");
    EXPECT_TRUE(record.writeLine(out));
    // A zero byte at column 4 leaves "0600" to be written; the empty record after it gives a bare
    // line feed.
    record.mutableText()[4] = '\0';
    EXPECT_TRUE(record.writeLine(out));
    EXPECT_TRUE(ConfigRecord().writeLine(out));
    EXPECT_EQ(out.str(), "06001EMAabc\n0600\n\n");

    std::ostringstream broken;
    broken.setstate(std::ios_base::badbit);
    EXPECT_FALSE(record.writeLine(broken));
}

TEST(ConfigRecord, LinesReadAreWrittenBackExactly) {
    const std::string input = "00head\n06001EMA text \r\n\n95" + std::string(200, '1') + "\n";
    std::istringstream in(input);
    std::ostringstream out;
    ConfigRecord record;
    // The loop drops a record that comes with result 0, so the round trip is exact only because
    // the input ends in a line feed.
    while (record.readLine(in, '\n') == 1) {
        record.writeLine(out);
    }
    EXPECT_EQ(out.str(), input);
}

}  // namespace
}  // namespace rovezizi
