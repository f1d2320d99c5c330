/*
 * Tests the pricing object and the error buffer handling of the exports. Buffers are filled with
 * 'x' first, so a byte that was written can be told from one that was left alone. The first tests
 * cover the bounded copy alone and then through an export, which passes it the buffer length minus
 * one. The last test drives one object through a whole file copy, then a reset, then calls that
 * must stop at a pending error, so its steps depend on their order.
 */
#include "api/Pemx_HWMA.h"

#include <cstring>
#include <string>

#include "TestSupport.h"
#include "job/JobOutput.h"
#include "platform/InputFile.h"
#include "quote/TXT_Config.h"
#include "records/ConfigRecord.h"
#include "rovezizi.h"

namespace rovezizi {
namespace {

class PricingObject : public test::TempFolderTest {};

TEST(CopyBounded, FillsTheRestWithZeroBytes) {
    struct Case {
        const char* source;
        std::size_t n;
        std::string expected;  // n + 1 bytes
    } cases[] = {
        {"abc", 5, std::string("abc\0\0\0", 6)}, {"abcdef", 3, std::string("abc\0", 4)},
        {"abc", 0, std::string("\0", 1)},        {nullptr, 3, std::string("\0", 1)},
        {"", 2, std::string("\0\0\0", 3)},
    };
    for (const Case& c : cases) {
        char buffer[8];
        std::memset(buffer, 'x', sizeof buffer);
        copyBounded(buffer, c.source, c.n);
        // Compares as many bytes as `expected` holds, embedded zero bytes included. "abc" with n =
        // 5 gives three letters, two fill bytes and the closing zero at position 5. The null
        // source case checks one byte only.
        EXPECT_EQ(std::string(buffer, c.expected.size()), c.expected) << c.n;
    }
    copyBounded(nullptr, "abc", 3);  // a null destination is left alone
}

// The error buffer rules of every export, shown on the eligibility check of
// a file that does not exist.
TEST_F(PricingObject, ExportsCopyTheErrorTextIntoTheCallersBuffer) {
    // 31 characters long; the lengths below are chosen around that.
    const std::string text = "Unable to open file missing.rpt";
    char buffer[64];

    std::memset(buffer, 'x', sizeof buffer);
    // Length 1 leaves room for no character, only for the closing zero byte.
    EXPECT_EQ(containsHWMA_Data("missing.rpt", buffer, 1), -1);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[1], 'x');

    std::memset(buffer, 'x', sizeof buffer);
    // Length 11 cuts the text to its first 10 characters, "Unable to " with its blank, and puts
    // the zero byte at index 10.
    EXPECT_EQ(containsHWMA_Data("missing.rpt", buffer, 11), -1);
    EXPECT_EQ(std::string(buffer, 11), std::string("Unable to \0", 11));
    EXPECT_EQ(buffer[11], 'x');

    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(containsHWMA_Data("missing.rpt", buffer, 40), -1);
    // The text is followed by 40 - 31 = 9 zero bytes, so the whole stated length is written and
    // nothing after it.
    EXPECT_EQ(std::string(buffer, 40), text + std::string(40 - text.size(), '\0'));
    EXPECT_EQ(buffer[40], 'x');

    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(containsHWMA_Data("missing.rpt", buffer, 0), -1);
    EXPECT_EQ(containsHWMA_Data("missing.rpt", buffer, -5), -1);
    EXPECT_EQ(containsHWMA_Data("missing.rpt", nullptr, 40), -1);
    // Checked once after all three calls, since none of them may write a byte.
    EXPECT_EQ(buffer[0], 'x');

    EXPECT_EQ(containsHWMA_Data(nullptr, buffer, 40), -1);
    EXPECT_STREQ(buffer, "Bad Parms");
}

TEST_F(PricingObject, ASuccessfulJobLeavesTheBufferUntouched) {
    test::writeFile("empty.rpt", "");
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    // An empty file gives 0, which is not negative, so runJob skips the copy.
    EXPECT_EQ(containsHWMA_Data("empty.rpt", buffer, 16), 0);
    EXPECT_EQ(std::string(buffer, 16), std::string(16, 'x'));
}

// The members of the object's published shape, called on the object: a file
// copied record by record through its helpers, the error text kept across a
// reset, and the price calls and readings stopped by a pending error.
TEST_F(PricingObject, ItsPublishedMembersWorkOnTheObject) {
    // The last record has no line end; the copy is expected to have one, because each record is
    // written as a full line.
    test::writeFile("in.rpt", "first\nsecond");
    Pemx_HWMA pricing;
    InputFile input;
    ASSERT_TRUE(pricing.openInput("in.rpt", input));
    JobOutput output;
    ASSERT_TRUE(pricing.state.planOutput(output, "in.rpt", "out.rpt", {}));
    ASSERT_TRUE(pricing.openOutput(output));
    ConfigRecord record;
    while (pricing.readRecord(input, record)) {
        ASSERT_TRUE(pricing.writeRecord(output.stream(), record.text(), "out.rpt"));
    }
    ASSERT_TRUE(pricing.state.finishOutput(output));
    EXPECT_EQ(test::readTextFile("out.rpt"), "first\nsecond\n");
    EXPECT_EQ(pricing.state.recsIn, 2);
    EXPECT_EQ(pricing.state.recsOut, 2);
    // This refusal stores a text of its own, which reportBadHeader then replaces: the last one
    // stored wins.
    EXPECT_FALSE(pricing.checkOutputApart("in.rpt", {"in.rpt"}));

    pricing.reportBadHeader("x.rpt");
    pricing.reset();
    EXPECT_EQ(pricing.errorText(), "File 'x.rpt' does not have the expected header!");
    EXPECT_EQ(pricing.state.recsIn, 0);
    pricing.setError("an earlier step failed");
    char currency[10] = "";
    char thousand[10] = "";
    char decimal[10] = "";
    EXPECT_EQ(pricing.getCurrencyData("DE", "D", currency, thousand, decimal), -1);
    char hwma[32] = "";
    char wsu[32] = "";
    EXPECT_EQ(pricing.getProductHWMA_Price("DE", "PB", "", "4711", "K2B", "HW3", "WS1", hwma,
                                           sizeof hwma, wsu, sizeof wsu),
              -1);
    EXPECT_EQ(pricing.getFeatureHWMA_Price("DE", "PB", "", "4711", "K2B", "1001!", "HW3", hwma,
                                           sizeof hwma),
              -1);
    EXPECT_FALSE(pricing.readPricedConfiguration("in.rpt"));
    TXT_Config quote;
    EXPECT_FALSE(pricing.readTextQuote(quote, "in.rpt"));
    // The unchanged text shows that none of the five stopped calls stored an error of its own over
    // the pending one.
    EXPECT_EQ(pricing.errorText(), "an earlier step failed");
    // rfind with position 0 can match only at the start, so this tests the beginning of the dump.
    // The count is '0' because reset cleared the two records read earlier.
    EXPECT_EQ(pricing.dumpText().rfind(
                  "Pemx_HWMA: records read '0' error buffer 'an earlier step failed'", 0),
              0u);
}

}  // namespace
}  // namespace rovezizi
