/*
 * Checks the answer, the reason text and the deciding line for configurations built in memory. One
 * test runs a table of record lists through the vector form of answerEligibility. The other drives
 * the stream form with string streams and with a buffer that throws, to see how far it reads and
 * what a failed read leaves behind.
 */
#include "EligibilityAnswer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "RecordText.h"

namespace rovezizi {
namespace {

using namespace test;

// Keeps the order of the lines, so the line at index i is the one that decidingLine calls i + 1.
std::vector<ConfigRecord> recordsOf(const std::vector<std::string>& lines) {
    std::vector<ConfigRecord> records;
    records.reserve(lines.size());
    for (const std::string& line : lines) records.push_back(recordOf(line));
    return records;
}

// A header, then `systems` systems of one product text each.
std::vector<std::string> systemsWithProducts(std::size_t systems) {
    std::vector<std::string> lines = {headerLine("DE")};
    for (std::size_t i = 0; i < systems; ++i) {
        lines.push_back(systemLine("Server", "4711", "K2B"));
        lines.push_back(textLine("EMA", "product=4711-K2B;;;;;;3;HW3;WS1;;^"));
    }
    return lines;
}

// Each rule of the check, with the reason a person reads and the record that
// decided.
TEST(EligibilityAnswer, NamesTheRuleThatGaveTheAnswer) {
    const std::string product = textLine("EMA", "product=4711-K2B;;;;;;3;HW3;WS1;;^");
    const std::string system = systemLine("Server", "4711", "K2B");
    struct Case {
        std::vector<std::string> lines;
        int answer;
        const char* reason;
        std::size_t decidingLine;
    } cases[] = {
        {{headerLine("DE"), system, product, product}, 1, "product texts of one system", 0},
        {{headerLine("US"), system, product},
         0,
         "the country 'US' of the header has no maintenance prices",
         1},
        {{headerLine("DE"), sectionLine('1'), sectionLine('x'), system, product},
         0,
         "a section of upgrade kind 4 (only kind 1 may carry maintenance prices)",
         3},
        {{headerLine("DE"), product, system, product, system, system, product},
         0,
         "product texts of 3 systems: before the first system record, in system 1 and in "
         "system 3",
         0},
        {systemsWithProducts(4), 0,
         "product texts of 4 systems: in system 1, in system 2, in system 3 and in system 4", 0},
        {systemsWithProducts(5), 0,
         "product texts of 5 systems: in system 1, in system 2, in system 3 and 2 more", 0},
        {systemsWithProducts(12345), 0,
         "product texts of 12,345 systems: in system 1, in system 2, in system 3 and 12,342 more",
         0},
        {{headerLine("DE"), system, textLine("ema", "product=4711-K2B;;;;;;3;;;;^")},
         0,
         "no product texts (type 06, tag EMA, key product)",
         0},
        {{}, 0, "no product texts (type 06, tag EMA, key product)", 0},
        {{system, headerLine("DE")}, -1, "File 'order.rpt' does not have the expected header!", 1},
    };
    for (const Case& c : cases) {
        const EligibilityAnswer answer = answerEligibility(recordsOf(c.lines), "order.rpt");
        // The reason goes into the message because every case fails at the same source line.
        EXPECT_EQ(answer.answer, c.answer) << c.reason;
        EXPECT_EQ(answer.reason, c.reason);
        EXPECT_EQ(answer.decidingLine, c.decidingLine) << c.reason;
    }
}

// The file is read only as far as the check reads it, and a read that fails
// before then gives no answer rather than one from part of the file.
TEST(EligibilityAnswer, ReadsAStreamUpToWhereTheCheckStops) {
    const std::string decided = fileOf({headerLine("DE"), sectionLine('2')});
    std::istringstream stopped(decided + systemLine("Server", "4711", "K2B") + "\n");
    EligibilityAnswer answer;
    ASSERT_TRUE(answerEligibility(stopped, "order.rpt", answer));
    EXPECT_EQ(answer.decidingLine, 2U);
    // The read position right after the section's line end shows that the system line was left
    // unread.
    EXPECT_EQ(static_cast<std::size_t>(stopped.tellg()), decided.size());

    // A last line without a line end is a record.
    std::string unended = fileOf({headerLine("DE"), systemLine("Server", "4711", "K2B"),
                                  textLine("EMA", "product=4711-K2B;;;;;;3;HW3;WS1;;^")});
    unended.pop_back();
    std::istringstream whole(unended);
    // The answer object from the first part is used again; a successful call assigns it as a
    // whole, so nothing old remains in it.
    ASSERT_TRUE(answerEligibility(whole, "order.rpt", answer));
    EXPECT_EQ(answer.answer, 1);
    EXPECT_EQ(answer.reason, "product texts of one system");

    // Gives the header and one system, then fails as a device would.
    struct FailingBuffer : std::stringbuf {
        explicit FailingBuffer(const std::string& text) : std::stringbuf(text) {}
        int_type underflow() override {
            // As long as characters remain, the base result passes through. At the end the throw
            // takes the place of end of file; the stream's input functions catch it and set
            // badbit, which answerEligibility tests after its loop.
            const int_type next = std::stringbuf::underflow();
            if (next == traits_type::eof()) throw std::runtime_error("read error");
            return next;
        }
    } failing(fileOf({headerLine("DE"), systemLine("Server", "4711", "K2B")}));
    std::istream broken(&failing);
    EligibilityAnswer untouched;
    // A marker that a failed call must leave in place.
    untouched.reason = "as it was";
    EXPECT_FALSE(answerEligibility(broken, "order.rpt", untouched));
    EXPECT_EQ(untouched.reason, "as it was");
}

}  // namespace
}  // namespace rovezizi
