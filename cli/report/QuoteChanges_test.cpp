/*
 * Runs writtenLines on small quotes held as strings and checks which output lines it reports,
 * under which system and with which number.
 */
#include "QuoteChanges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rovezizi {
namespace {

// Joins number and text, so one comparison checks both; the two spaces after "3:" below belong to
// the line itself.
std::vector<std::string> textsOf(const std::vector<WrittenLine>& lines) {
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (const WrittenLine& line : lines) {
        texts.push_back(std::to_string(line.number) + ":" + line.text);
    }
    return texts;
}

TEST(QuoteChanges, ChangedAndInsertedLinesAreFoundWithTheirSystem) {
    const std::string before =
        "Overall Summary\n  ____\nPurchase 1,00\n"
        "System 1 Price Summary\n  ____\nPurchase 1,00\n"
        "System 1 Hardware Configuration\nInitial Service\n0021 Maintenance N/C\n0100 N/C\n"
        "System 2 Hardware Configuration\nInitial Service\n0021 Maintenance N/C\n";
    const std::string after =
        "Overall Summary\n  ____\n  Extended HWMA 9,00\nPurchase 1,00\n"
        "System 1 Price Summary\n  ____\n  Extended HWMA 4,00\n  Overall service order\n"
        "Purchase 1,00\n"
        "System 1 Hardware Configuration\nInitial Service\n0021 Maintenance 4,00 OTC\n0100 N/C\n"
        "System 2 Hardware Configuration\nInitial Service\n0021 Maintenance 5,00 OTC\r\n";
    WrittenLines written = writtenLines(before, after);
    EXPECT_EQ(textsOf(written[0]), (std::vector<std::string>{"3:  Extended HWMA 9,00"}));
    EXPECT_EQ(textsOf(written[1]),
              (std::vector<std::string>{"7:  Extended HWMA 4,00", "8:  Overall service order",
                                        "12:0021 Maintenance 4,00 OTC"}));
    // The CR that ends this line in the output is not part of the reported text.
    EXPECT_EQ(textsOf(written[2]), (std::vector<std::string>{"16:0021 Maintenance 5,00 OTC"}));
    EXPECT_EQ(written.size(), 3U);
}

TEST(QuoteChanges, AnUnchangedQuoteHasNoWrittenLines) {
    const std::string quote = "a\n\nb\nSystem 1 x y\n\nc";
    EXPECT_TRUE(writtenLines(quote, quote).empty());
    // CR LF line ends and an added end on the last line make no difference.
    EXPECT_TRUE(writtenLines(quote, "a\r\n\r\nb\r\nSystem 1 x y\r\n\r\nc\r\n").empty());
}

}  // namespace
}  // namespace rovezizi
