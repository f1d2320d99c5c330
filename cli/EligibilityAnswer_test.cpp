#include "EligibilityAnswer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "RecordText.h"

namespace rovezizi {
namespace {

using namespace test;

std::vector<ConfigRecord> recordsOf(const std::vector<std::string>& lines) {
    std::vector<ConfigRecord> records;
    records.reserve(lines.size());
    for (const std::string& line : lines) records.push_back(recordOf(line));
    return records;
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
        {{headerLine("DE"), system, textLine("ema", "product=4711-K2B;;;;;;3;;;;^")},
         0,
         "no product texts (type 06, tag EMA, key product)",
         0},
        {{}, 0, "no product texts (type 06, tag EMA, key product)", 0},
        {{system, headerLine("DE")}, -1, "File 'order.rpt' does not have the expected header!", 1},
    };
    for (const Case& c : cases) {
        const EligibilityAnswer answer = answerEligibility(recordsOf(c.lines), "order.rpt");
        EXPECT_EQ(answer.answer, c.answer) << c.reason;
        EXPECT_EQ(answer.reason, c.reason);
        EXPECT_EQ(answer.decidingLine, c.decidingLine) << c.reason;
    }
}

}  // namespace
}  // namespace rovezizi
