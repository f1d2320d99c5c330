/*
 * Runs sample records through describeRecord and compares kind, fields and items with what a
 * person should see. A large table covers the record kinds one by one; two smaller tests cover the
 * readByJobs marks and the kinds that refuse another length. The last test checks the quoting and
 * column functions of DisplayText directly.
 */
#include "RecordDescription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "DisplayText.h"

namespace rovezizi {
namespace {

using namespace test;

ConfigRecord recordOf(const std::string& line) {
    ConfigRecord record;
    // `line` up to its first zero byte, zero bytes after it: to the fields,
    // which end at the first zero byte, the same as the line itself.
    record.assignCounted(line.size(), line.data());
    return record;
}

// Gives the first field of that name, or nullptr. The pointer leads into `description`, so it is
// good only as long as that object lives and its fields stay unchanged.
const RecordField* fieldNamed(const RecordDescription& description, const std::string& name) {
    for (const RecordField& field : description.fields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

// Works on its own copy of the line; `column` must lie inside it.
std::string withZeroAt(std::string line, std::size_t column) {
    line[column] = '\0';
    return line;
}

TEST(RecordDescription, ReadsEachKindThroughItsFields) {
    std::string type54 = blankLine("54", 111);
    // Fills the six columns 2 to 7 with two blanks and four characters; the expected value has no
    // blanks, so leading ones are dropped as well.
    put(type54, 2, "  A123");
    std::string type55 = blankLine("55", 83);
    // Column 35 is where the second group starts (19 + 16), so group 1 stays blank.
    put(type55, 35, "AB  CD  EFGH");
    struct Expected {
        const char* name;
        const char* value;  // nullptr: the field is blank
        std::size_t column;
        std::size_t width;
    };
    // `fields` names just the fields a case wants checked, while `items` must match in full. Where
    // the record gives a width, the columns follow from it. In the type 97 case the width 4 stands
    // at columns 20 to 22, the text takes 23 to 26 and the tail begins at 27. In the type 38 case
    // an entry is 13 columns wide, so the entries start at 35 and 48.
    struct Case {
        std::string line;
        const char* kind;
        std::vector<Expected> fields;
        std::vector<std::string> items;
    } cases[] = {
        {headerLine("DE", "PB4410", "DE"),
         "header",
         {{"PB code", "\"PB4410\"", 12, 8},
          {"header text", "\"Order for maintenance pricing\"", 41, 40},
          {"country", "\"DE\"", 140, 2},
          {"language", "\"DE\"", 142, 3},
          {"text at 20", nullptr, 20, 12}}},
        // a zero byte ends the fields: the country after it reads blank
        {withZeroAt(headerLine("DE"), 100), "header", {{"country", nullptr, 140, 2}}},
        {"00", "header", {{"country", nullptr, 140, 2}, {"PB code", nullptr, 12, 8}}},
        {sectionLine('2'),
         "section",
         {{"section kind", "2 from '2'", 2, 1}, {"section text", "\"Hardware\"", 3, 40}}},
        {systemLine("Server", "4711", "K2B"),
         "system",
         {{"description", "\"Server\"", 5, 40},
          {"machine type", "\"4711\"", 53, 4},
          {"model", "\"K2B\"", 57, 3},
          {"type and model", "\"4711K2B\"", 53, 7}}},
        {productLine("4711", "K2B", {{"1001", 2}, {"2002", 1}}, "25"),
         "product",
         {{"machine type", "\"4711\"", 2, 4},
          {"model", "\"K2B\"", 7, 3},
          {"number", "1", 10, 5},
          {"feature 1", "\"1001\" x 2", 15, 12},
          {"feature 2", "\"2002\" x 1", 27, 12}}},
        {type95Line('1'), "type 95", {{"column 61", "'1'", 61, 1}, {"tail", nullptr, 142, 0}}},
        {textLine("EMA", "product=4711-K2B;CF;;;;;3;HW3;WS1;;^feature=1001;2;85.00^"),
         "text",
         {{"record length", "69", 2, 4}, {"tag", "\"EMA\"", 9, 3}},
         {"product: name \"4711-K2B\", carried field \"CF\", duration \"3\", HWMA level \"HW3\", "
          "WSU level \"WS1\"",
          "feature: name \"1001\", quantity \"2\", price \"85.00\""}},
        {textLine("EMA", "currency=EUR^thousend=.^decimal=,^"),
         "text",
         {},
         {"currency \"EUR\"", "thousend \".\"", "decimal \",\""}},
        {textLine("REP", "GROUP002005STORE0012"),
         "text",
         {},
         {"group text: quantity 2 for its system"}},
        {textLine("REP", "GROUP001005STORE0012"),
         "text",
         {},
         {"group text without a usable quantity (reads 0)"}},
        {type54, "type 54", {{"text at 2", "\"A123\"", 2, 6}}},
        // entries, each on one line with its fields' values
        {type55,
         "type 55",
         {{"group 1", nullptr, 19, 16}, {"group 2", "\"AB\" \"CD\" \"EFGH\"", 35, 16}}},
        {"38ABCD123" + std::string(26, ' ') + "FC01       31" + "FC02       42",
         "type 38 feature list",
         {{"digit at 9", nullptr, 9, 1},
          {"feature 1", "\"FC01\" x 3, digit 1", 35, 13},
          {"feature 2", "\"FC02\" x 4, digit 2", 48, 13}}},
        {"19" + std::string(14, ' ') + "*" + "F1         1y",
         "type 19 feature list",
         {{"character at 16", "'*'", 16, 1}, {"feature 1", "\"F1\" x 1 'y'", 17, 13}}},
        // the record's own width w places the entries, the text and the tail
        {"7812AB  CD   777  4abcd   12efgh    3",
         "type 78",
         {{"entry width", "4", 16, 3},
          {"entry 1", "\"abcd\" 12", 19, 9},
          {"entry 2", "\"efgh\" 3", 28, 9}}},
        {"97  5Y" + std::string(14, ' ') + "  4  abtail text",
         "type 97",
         {{"width", "4", 20, 3}, {"text", "\"ab\"", 23, 4}, {"tail", "\"tail text\"", 27, 0}}},
        {"05" + std::string(9, ' ') + "4P  7" + std::string(70, 'd'),
         "description",
         {{"digit at 11", "4 from '4'", 11, 1},
          {"digit at 12", "4 from 'P'", 12, 1},
          {"number at 13", "7", 13, 3}}},
        {"99        42", "type 99", {{"number", "42", 2, 10}}},
        {"42 something", "unknown kind", {}},
        {"x1", "no type code", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const RecordDescription description = describeRecord(recordOf(c.line));
        EXPECT_EQ(description.kind, c.kind);
        EXPECT_FALSE(description.lengthRefused);
        for (const Expected& e : c.fields) {
            SCOPED_TRACE(e.name);
            const RecordField* field = fieldNamed(description, e.name);
            // Must be an ASSERT, since the next lines use the pointer; a missing field therefore
            // ends the whole test, later cases included.
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->column, e.column);
            EXPECT_EQ(field->width, e.width);
            // For a field expected to be blank only the flag and the place are checked, not the
            // value shown for it.
            EXPECT_EQ(field->blank, e.value == nullptr);
            if (e.value != nullptr) {
                EXPECT_EQ(field->value, e.value);
            }
        }
        // A case that lists no items thereby demands that there are none.
        EXPECT_EQ(description.items, c.items);
    }
}

TEST(RecordDescription, MarksTheFieldsTheJobsRead) {
    // A record of nothing but its type code still gets all header fields, as the marks come from
    // the layout and not from what the record holds.
    const RecordDescription header = describeRecord(recordOf("00"));
    std::vector<std::string> read;
    for (const RecordField& field : header.fields) {
        if (field.readByJobs) read.push_back(field.name);
    }
    // The order is checked too: it is that of the columns 12, 140 and 142.
    EXPECT_EQ(read, (std::vector<std::string>{"PB code", "country", "language"}));
}

TEST(RecordDescription, AKindOfExactLengthReadsNoFieldOfAnotherLength) {
    // The first two lines are one column short: 11 columns where the type 99 line in the table
    // above has 12, and 110 where its type 54 line has 111.
    for (const std::string& line :
         {std::string("99        4"), blankLine("54", 110), std::string("98     1")}) {
        SCOPED_TRACE(line);
        const RecordDescription description = describeRecord(recordOf(line));
        EXPECT_TRUE(description.lengthRefused);
        // No field may be given, not even those that lie wholly inside the shorter record.
        EXPECT_TRUE(description.fields.empty());
    }
}

TEST(DisplayText, EscapesWhatATerminalWouldNotShow) {
    // The 11 bytes cover each branch of the escaping: the quote, the backslash, the three named
    // controls, one byte below 32, one above 126 and plain characters. The blank at the end must
    // stay.
    EXPECT_EQ(quotedText(std::string("a\"b\\c\r\n\t\x01\xE9 ", 11)),
              "\"a\\\"b\\\\c\\r\\n\\t\\x01\\xE9 \"");
    // The count 2 is needed, since without it the string would end at the zero byte and be empty.
    EXPECT_EQ(quotedText(std::string("\0z", 2)), "\"\\x00z\"");
    // Inside single quotes it is the apostrophe that gets the backslash.
    EXPECT_EQ(quotedCharacter('\''), "'\\''");
    EXPECT_EQ(quotedCharacter(' '), "' '");
    EXPECT_EQ(columnRange(140, 2), "140-141");
    EXPECT_EQ(columnRange(61, 1), "61");
    EXPECT_EQ(columnRange(142, 0), "142-");
}

}  // namespace
}  // namespace rovezizi
