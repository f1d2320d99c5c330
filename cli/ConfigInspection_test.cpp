/*
 * Tests of the inspect command, run on small report files that the fixture writes into a temporary
 * folder. Each test builds a file from record lines, has inspectConfiguration write its report
 * into a string and looks for pieces of that report by exact text, so wording, column numbers and
 * indentation are all pinned. The report and the error text are kept apart, because a rejected
 * file still gets a report.
 */
#include "ConfigInspection.h"

#include <sstream>
#include <string>

#include "ConfigFixture.h"
#include "TestSupport.h"

namespace rovezizi {
namespace {

using namespace test;

// Holds the outcome of the latest inspect call: report and error are both replaced by every call,
// so expectations have to follow the call they belong to.
class ConfigInspection : public TempFolderTest {
protected:
    // Writes the content under the fixed name order.rpt, which is why that name turns up in
    // expected error texts. The report is stored before the status is returned, so it can be
    // examined after a failure too.
    bool inspect(const std::string& content) {
        writeFile("order.rpt", content);
        std::ostringstream out;
        const Status inspected = inspectConfiguration("order.rpt", out);
        error = inspected.text();
        report = out.str();
        return inspected.ok();
    }
    // Searches the whole report for the text, line feeds included; it checks neither the position
    // nor the order of several pieces. On failure the full report is printed.
    void expectInReport(const std::string& text) const {
        EXPECT_NE(report.find(text), std::string::npos) << "missing: " << text << "\n" << report;
    }
    std::string report;
    std::string error;
};

TEST_F(ConfigInspection, ListsEveryRecordWithItsFieldsAndWhatTheAddJobDoes) {
    ASSERT_TRUE(inspect(fileOf(
        {headerLine("DE", "PB4410", "DE"), classificationLine(),
         systemLine("Server", "4711", "K2B"), productLine("4711", "K2B", {{"1001", 2}}),
         type95Line('1'), textLine("EMA", "product=4711-K2B;CF;;;;;3;HW3;WS1;;^"), type99Line()})))
        << error;
    // The last piece stops after the opening bracket, so the test pins that something in brackets
    // follows the fields but not its wording.
    expectInReport(
        "line 1: type 00 header, 311 characters\n"
        "    12-19     PB code            \"PB4410\"\n"
        "    41-80     header text        \"Order for maintenance pricing\"\n"
        "    140-141   country            \"DE\"\n"
        "    142-144   language           \"DE\"\n"
        "    (");
    expectInReport(
        "  add job: copied; country \"DE\", language \"DE\" and PB code \"PB4410\" go to "
        "the price calls\n");
    expectInReport("line 2: type 03 classification, 25 characters\n");
    expectInReport("  add job: copied, then a currency record");
    // The 27 characters are the 15 columns before the first feature plus one feature of 12 columns
    // (15-26).
    expectInReport("line 4: type 08 product, 27 characters\n");
    expectInReport("    15-26     feature 1          \"1001\" x 2\n");
    expectInReport("  add job: copied; pricing on, for machine 4711-K2B (line 4)\n");
    // The value's fields are told apart by position between semicolons: in
    // "4711-K2B;CF;;;;;3;HW3;WS1" the duration is the seventh, the HWMA level the eighth and the
    // WSU level the ninth. The empty ones between are not listed.
    expectInReport(
        "      product: name \"4711-K2B\", carried field \"CF\", duration \"3\", HWMA level "
        "\"HW3\", WSU level \"WS1\"\n");
    expectInReport(
        "  add job: priced for machine 4711-K2B (line 4): replaced by its priced product "
        "text; product prices asked at HWMA level \"HW3\", WSU level \"WS1\"; feature "
        "prices for \"1001\"\n");
    expectInReport("line 7: type 99, 12 characters\n");
    expectInReport(
        "summary: 7 records\n"
        "  currency record: after line 2\n"
        "  product texts to price: 1, line 6;");
}

// The type 95 record carries '0' here, so the same kind of product text is copied unpriced. The
// file also lacks a classification record, which leaves it without a currency record.
TEST_F(ConfigInspection, ShowsWhyAProductTextStaysUnpriced) {
    ASSERT_TRUE(inspect(fileOf({headerLine("DE"), systemLine("Server", "4711", "K2B"),
                                productLine("4711", "K2B", {}), type95Line('0'),
                                textLine("EMA", "product=4711-K2B^")})));
    expectInReport("  add job: copied; column 61 holds '0', not '1': pricing stays off\n");
    expectInReport(
        "  add job: copied unpriced: pricing is off (no type 95 record with '1' at column "
        "61 since the system record of line 2)\n");
    expectInReport("  currency record: none (no classification record, type 03)\n");
    expectInReport("  product texts to price: none;");
}

// Texts a person takes for product texts, which neither the add job nor the
// check reads as such: each says what is missing.
TEST_F(ConfigInspection, SaysWhyALookalikeIsNoProductText) {
    // The last two cases are texts that resemble no product text closely enough to be explained,
    // so a plain "copied" is expected.
    struct Case {
        const char* tag;
        const char* content;
        const char* addJob;
    } cases[] = {
        {"ema", "product=4711-K2B;;;;;;3;HW3;WS1;;^",
         "copied; not a product text: its tag is \"ema\": only \"EMA\" in capitals marks a "
         "product text\n"},
        {"EMA", "Product=4711-K2B;;;;;;3;HW3;WS1;;^",
         "copied; not a product text: its key is not \"product\" in small letters: the add job "
         "and the check read only that key\n"},
        {"EMA", "the product 4711-K2B^",
         "copied; not a product text: \"product\" is not the key of an item (KEY=VALUE, items "
         "separated by '^'): the add job and the check do not see a product\n"},
        {"EMA", "currency=EUR^", "copied\n"},
        {"XYZ", "Product=4711^", "copied\n"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(inspect(
            fileOf({headerLine("DE"), systemLine("Server", "4711", "K2B"),
                    productLine("4711", "K2B", {}), type95Line('1'), textLine(c.tag, c.content)})));
        expectInReport(std::string("line 5: type 06 text, ") +
                       std::to_string(textLine(c.tag, c.content).size()) + " characters\n");
        const std::size_t line5 = report.find("line 5:");
        EXPECT_NE(report.find(std::string("  add job: ") + c.addJob, line5), std::string::npos)
            << c.content << "\n"
            << report;
        expectInReport(
            "  check: 0 (not eligible for maintenance prices): no product texts (type 06, tag "
            "EMA, key product)\n");
    }
}

TEST_F(ConfigInspection, EndsWithTheCheckAnswerAndTheRuleThatGaveIt) {
    ASSERT_TRUE(inspect(fileOf({headerLine("DE"), sectionLine('2'), systemLine("S", "4711", "K2B"),
                                textLine("EMA", "product=4711-K2B^")})));
    expectInReport(
        "  check: 0 (not eligible for maintenance prices): a section of upgrade kind 2 (only kind "
        "1 may carry maintenance prices), line 2\n");
    ASSERT_TRUE(inspect(fileOf(
        {headerLine("DE"), systemLine("S", "4711", "K2B"), textLine("EMA", "product=4711-K2B^")})));
    expectInReport("  check: 1 (eligible for maintenance prices): product texts of one system\n");
}

// System and header are swapped, so the first record is not a header. Both records must still be
// described, the second one as not reached by the add job.
TEST_F(ConfigInspection, ShowsTheRecordsOfAFileTheAddJobRejects) {
    EXPECT_FALSE(inspect(fileOf({systemLine("Server", "4711", "K2B"), headerLine("DE")})));
    EXPECT_EQ(error, "File 'order.rpt' does not have the expected header!");
    expectInReport("line 1: type 07 system, 85 characters\n");
    expectInReport("  add job: fails here: File 'order.rpt' does not have the expected header!\n");
    expectInReport("line 2: type 00 header, 311 characters\n");
    expectInReport("  add job: not reached\n");
    expectInReport("  the add job fails at line 1 and writes nothing\n");
}

TEST_F(ConfigInspection, ShowsTheRawTextOfRecordsWithoutFields) {
    ASSERT_TRUE(inspect(headerLine("DE") + "\n42 odd\tone\x01\n\nlast"));
    expectInReport(
        "line 2: type 42 unknown kind, 11 characters\n"
        "    text      \"42 odd\\tone\\x01\"\n");
    expectInReport("line 3: no type code, 0 characters\n    text      \"\"\n");
    expectInReport("line 4: no type code, 4 characters\n    text      \"last\"\n");
}

// Calls the function directly, since inspect would create a file first.
TEST_F(ConfigInspection, FailsOnAFileItCannotOpen) {
    std::ostringstream out;
    const Status inspected = inspectConfiguration("missing.rpt", out);
    EXPECT_FALSE(inspected.ok());
    EXPECT_EQ(inspected.text(), "Unable to open file missing.rpt");
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace rovezizi
