#include "records/FieldCodecs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "RecordText.h"

namespace rovezizi {
namespace {

using test::recordOf;
using test::wholeText;

// Covers justification, cutting and fill. -1 arrives as 4294967295, of which a width of 5 keeps
// "42949"; a width of 0 must leave the buffer alone.
TEST(FieldCodecs, PutNumberRightJustifiesAndKeepsLeadingDigits) {
    const struct {
        std::uint32_t value;
        std::size_t width;
        char fill;
        const char* expected;
    } cases[] = {
        {7, 3, ' ', "  7|"},
        {1234, 3, ' ', "123|"},
        {123456, 3, ' ', "123|"},
        {0, 3, ' ', "  0|"},
        {15, 4, '0', "0015|"},
        {static_cast<std::uint32_t>(-1), 5, ' ', "42949|"},
        {4294967295u, 10, ' ', "4294967295|"},
        {9, 0, ' ', "|"},
    };
    for (const auto& c : cases) {
        char field[16];
        std::memset(field, '|', sizeof field);
        putNumber(c.value, field, c.width, c.fill);
        // One character more than the width is compared: the '|' at the end of each expected text
        // proves that nothing was written behind the field.
        EXPECT_EQ(std::string(field, c.width + 1), c.expected) << c.value << "/" << c.width;
    }
}

// Signs and letters stop the reading before the first digit and give 0, while a space or zero byte
// after digits ends the number. 4294967296 is one past the 32-bit range and wraps to 0.
TEST(FieldCodecs, GetNumberReadsLeadingDigitsAfterSpaces) {
    const struct {
        std::string field;
        std::uint32_t expected;
    } cases[] = {
        {"     ", 0},
        {"00042", 42},
        {"4 2", 4},
        {" 42 ", 42},
        {"12A", 12},
        {"", 0},
        {"-5", 0},
        {"+5", 0},
        {"A12", 0},
        {"4294967295", 4294967295u},
        {"4294967296", 0},
        {std::string("12\0"
                     "34",
                     5),
         12},
        {"   7", 7},
    };
    for (const auto& c : cases) {
        // Data and size are passed separately, so the case with a zero byte inside reaches
        // getNumber with all five characters.
        EXPECT_EQ(getNumber(c.field.data(), c.field.size()), c.expected) << "'" << c.field << "'";
    }
    // The digits go on behind the field here; only the width stops the reading.
    EXPECT_EQ(getNumber("123456", 3), 123u);
    EXPECT_EQ(getNumber(nullptr, 3), 0u);
}

// The old digits must be gone after writing 0, and the blank field must read back as 0. The
// neighbours "07" and "xx" show that just the three columns change.
TEST(FieldCodecs, OptionalNumberWritesZeroAsBlank) {
    ConfigRecord record = recordOf("07123xx");
    setOptionalNumberField(record, 2, 3, 0);
    EXPECT_EQ(wholeText(record), "07   xx");
    EXPECT_EQ(numberField(record, 2, 3), 0u);
    setOptionalNumberField(record, 2, 3, 42);
    EXPECT_EQ(wholeText(record), "07 42xx");
    EXPECT_EQ(numberField(record, 2, 3), 42u);
}

// The check is exact about case, and the zero character must be refused although it also
// terminates the allowed list.
TEST(FieldCodecs, ValidatedCodeStoresOnlyAllowedCharacters) {
    const struct {
        char code;
        bool stored;
    } cases[] = {{'Y', true},  {'N', true},  {'A', true},  {' ', true},
                 {'y', false}, {'U', false}, {'\0', false}};
    for (const auto& c : cases) {
        // A new record for each case keeps '#' in the column, so a refused code can be told from a
        // stored one.
        ConfigRecord record = recordOf("96#");
        EXPECT_EQ(setCodeField(record, 2, c.code, "YNA "), c.stored) << int(c.code);
        EXPECT_EQ(codeField(record, 2), c.stored ? c.code : '#') << int(c.code);
    }
    // Column 2 is the first one past a record of two characters; an allowed code is refused there
    // and the record does not grow.
    ConfigRecord shortRecord = recordOf("96");
    EXPECT_FALSE(setCodeField(shortRecord, 2, 'Y', "YNA "));
    EXPECT_EQ(wholeText(shortRecord), "96");
}

TEST(FieldCodecs, DigitAndEnumeratedDigitMapBothWays) {
    ConfigRecord record = recordOf("001 ..");
    setDigitField(record, 4, 4, "0123PU6789");
    setDigitField(record, 5, 0, " 123456789");
    EXPECT_EQ(wholeText(record), "001 P ");
    setDigitField(record, 4, 10, "0123456789");
    setDigitField(record, 4, -1, "0123456789");
    EXPECT_EQ(wholeText(record), "001 P ") << "values outside 0-9 change nothing";
    EXPECT_EQ(digitField(record, 4, "0123PU6789", 0, 9), 4);
    EXPECT_EQ(digitField(record, 5, " 12", 0, 3), 0);
    EXPECT_EQ(digitField(record, 2, "123", 1, 4), 1);
    EXPECT_EQ(digitField(record, 4, "123", 1, 4), 4);

    const struct {
        int value;
        char written;
        int readBack;
    } enumerated[] = {{1, '1', 1}, {2, '2', 2}, {0, ' ', 0}, {3, ' ', 0}, {-1, ' ', 0}};
    for (const auto& c : enumerated) {
        ConfigRecord digit = recordOf("38#");
        setEnumeratedDigitField(digit, 2, c.value);
        EXPECT_EQ(codeField(digit, 2), c.written) << c.value;
        EXPECT_EQ(digitField(digit, 2, "12", 1, 0), c.readBack) << c.value;
    }
}

// Writing keeps two digits of the year, so some values do not read back as given: 20500101 returns
// as 19500101, and 490704 gains the year 2049. The 29th of February 1950 passes through unchanged
// because the calendar is not consulted.
TEST(FieldCodecs, DatesRebuildTheCenturyFromTwoDigits) {
    const struct {
        std::uint32_t value;
        const char* written;
        std::uint32_t readBack;
    } cases[] = {
        {20240131, "20240131", 20240131}, {19991231, "19991231", 19991231},
        {20500101, "19500101", 19500101}, {20491231, "20491231", 20491231},
        {490704, "20490704", 20490704},   {19500229, "19500229", 19500229},
        {0, "20000000", 20000000},
    };
    for (const auto& c : cases) {
        ConfigRecord record;
        // Twelve '#' characters leave two on each side of the eight-digit date at column 2.
        record.makeBlank(12, '#');
        setDateField(record, 2, c.value);
        EXPECT_EQ(wholeText(record), std::string("##") + c.written + "##") << c.value;
        EXPECT_EQ(dateField(record, 2), c.readBack) << c.value;
    }
    // Month and day are padded with spaces here; each part is read as a number of its own, so the
    // result equals that of a zero-filled date.
    EXPECT_EQ(dateField(recordOf("95  2024 1 3"), 4), 20240103u);
}

TEST(FieldCodecs, TailTextGrowsTheRecordForALongerText) {
    const struct {
        const char* what;
        std::string record;
        std::string text;
        std::string expected;
    } cases[] = {
        {"fits", "06xxxxxxxxxxOLD TAIL", "new", "06xxxxxxxxxxnew     "},
        {"exactly fits", "06xxxxxxxxxxOLD", "abc", "06xxxxxxxxxxabc"},
        {"grows by one more space", "06xxxxxxxxxxOLD", "abcdef", "06xxxxxxxxxxabcdef "},
        {"empty blanks the tail", "06xxxxxxxxxxOLD", "", "06xxxxxxxxxx   "},
        {"record ends before the tail", "06xxxxx", "ab", "06xxxxx     ab "},
        {"empty text, no tail", "06xxxxx", "", "06xxxxx"},
    };
    for (const auto& c : cases) {
        ConfigRecord record = recordOf(c.record);
        setTailField(record, 12, c.text);
        EXPECT_EQ(wholeText(record), c.expected) << c.what;
        EXPECT_EQ(textField(record, 12, std::string::npos), std::string(c.text)) << c.what;
    }
    EXPECT_EQ(textField(recordOf("06xxx"), 12, std::string::npos), "");
    EXPECT_EQ(textField(recordOf("06xxxxxxxxxx  text \r"), 12, std::string::npos), "text");
}

TEST(FieldCodecs, SecurityClassWritesTheCharacterAndItsName) {
    ConfigRecord record;
    // 25 columns are two in front, the class character and the 22 of its name, so the name's field
    // ends exactly with the record.
    record.makeBlank(25, '#');
    setSecurityClassField(record, 2, true);
    EXPECT_EQ(wholeText(record), "##1Confidential          ");
    setSecurityClassField(record, 2, false);
    EXPECT_EQ(wholeText(record), "##0Unclassified          ");
}

// The field covers columns 16-75, so the marks land at 16 + 60 - 2 = 74 and 75. Only a cut-off
// part with something other than spaces in it is marked, wherever that character stands.
TEST(FieldCodecs, DescriptionIsCutAndMarkedOrRunsOnAsATail) {
    const std::string sixty(60, 'd');
    const struct {
        const char* what;
        std::string text;
        bool fixedLength;
        bool mark;
        std::size_t length;
        std::string lastTwo;  // columns 74-75
    } cases[] = {
        {"61st is a space", sixty + " ", true, true, 76, "dd"},
        {"61st is a letter", sixty + "x", true, true, 76, ".."},
        {"letter after spaces", sixty + "   x", true, true, 76, ".."},
        {"no mark asked", sixty + "x", true, false, 76, "dd"},
        {"exactly 60", sixty, true, true, 76, "dd"},
        {"short", "short", true, true, 76, "  "},
        {"tail of 70", std::string(70, 't'), false, false, 87, "tt"},
        {"tail of 70 marked", std::string(70, 't'), false, true, 87, ".."},
        {"tail of 10", std::string(10, 't'), false, false, 76, "  "},
    };
    for (const auto& c : cases) {
        ConfigRecord record;
        // The record ends with the field. A fixed-length text must keep it at 76, while a tail of
        // 70 grows it to 16 + 70 + 1 = 87; a tail of 10 fits and adds nothing.
        record.makeBlank(76, ' ');
        setDescriptionField(record, 16, 60, c.text, c.fixedLength, c.mark);
        EXPECT_EQ(record.length(), c.length) << c.what;
        EXPECT_EQ(wholeText(record).substr(74, 2), c.lastTwo) << c.what;
        EXPECT_EQ(wholeText(record).substr(16, 5), c.text.substr(0, 5)) << c.what;
    }
}

// The lengths lie around the borders of whole entries: with a header of 15 and entries of 12, 26
// is one short of the first entry and 27 completes it.
TEST(FieldCodecs, EntryCountFollowsTheTextUpToItsFirstZeroByte) {
    const EntryLayout layout{15, 12};
    const struct {
        std::size_t length;
        std::size_t count;
    } cases[] = {{0, 0}, {15, 0}, {20, 0}, {26, 0}, {27, 1}, {38, 1}, {39, 2}, {51, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(entryCountOf(c.length, layout), c.count) << c.length;
        ConfigRecord record;
        record.makeBlank(c.length, ' ');
        EXPECT_EQ(entryCount(record, layout), c.length == 0 ? 0 : c.count) << c.length;
    }
    ConfigRecord zeroed;
    zeroed.makeBlank(51, ' ');
    // A zero byte at column 30 leaves 30 visible characters, and (30 - 15) / 12 gives 1 entry
    // where the full length of 51 holds 3.
    zeroed.mutableText()[30] = '\0';
    EXPECT_EQ(entryCount(zeroed, layout), 1u);
    // An entry length of 0 must give a count of 0 and not reach the division.
    EXPECT_EQ(entryCountOf(40, EntryLayout{15, 0}), 0u);
}

TEST(FieldCodecs, EntryColumnsReportMissingEntries) {
    const EntryLayout layout{4, 6};
    ConfigRecord record = recordOf("08hhAB 012CD 003xx");
    std::size_t column = 0;

    EXPECT_TRUE(entryColumn(record, layout, 1, column));
    EXPECT_EQ(column, 10u);
    EXPECT_FALSE(entryColumn(record, layout, 2, column));
    EXPECT_FALSE(entryColumn(record, layout, static_cast<std::size_t>(-1), column));
    EXPECT_EQ(column, 10u);

    EXPECT_EQ(appendEntry(record, layout), 3u) << "the partial entry completes";
    EXPECT_EQ(wholeText(record), "08hhAB 012CD 003xx      ");
    EXPECT_TRUE(entryColumn(record, layout, 2, column));
    EXPECT_EQ(column, 16u);
}

TEST(FieldCodecs, GettersReadFieldsPastTheEndAsBlanks) {
    const ConfigRecord shortRecord = recordOf("0812 4A");
    const ConfigRecord zeroed =
        recordOf(std::string("0812 4A\0"
                             "99999999",
                             16));
    for (const ConfigRecord* record : {&shortRecord, &zeroed}) {
        EXPECT_EQ(numberField(*record, 2, 5), 12u);
        EXPECT_EQ(numberField(*record, 5, 5), 4u);
        EXPECT_EQ(numberField(*record, 7, 5), 0u);
        EXPECT_EQ(numberField(*record, 40, 5), 0u);
        EXPECT_EQ(textField(*record, 4, 10), "4A");
        EXPECT_EQ(rawTextField(*record, 3, 10), "2 4A");
        EXPECT_EQ(textField(*record, 9, 4), "");
        EXPECT_EQ(codeField(*record, 6), 'A');
        EXPECT_EQ(codeField(*record, 7), ' ');
        EXPECT_EQ(codeField(*record, 12), ' ');
        EXPECT_EQ(dateField(*record, 5), 40000u);
        EXPECT_EQ(textField(*record, 5, std::string::npos), "4A");
        EXPECT_EQ(textField(*record, 8, std::string::npos), "");
    }
}

TEST(FieldCodecs, SettersWriteOnlyThePartInsideTheRecord) {
    const struct {
        const char* what;
        void (*set)(ConfigRecord&);
        const char* expected;
    } cases[] = {
        {"left text", [](ConfigRecord& r) { setLeftField(r, 4, 6, "ABCDEF"); }, "06..ABC"},
        {"right text", [](ConfigRecord& r) { setRightField(r, 4, 6, "AB"); }, "06..   "},
        {"right text, zeros", [](ConfigRecord& r) { setRightField(r, 5, 4, "7", '0'); }, "06...00"},
        {"number", [](ConfigRecord& r) { setNumberField(r, 5, 5, 12345); }, "06...12"},
        {"number right", [](ConfigRecord& r) { setNumberField(r, 5, 5, 7); }, "06...  "},
        {"optional number", [](ConfigRecord& r) { setOptionalNumberField(r, 6, 3, 0); }, "06.... "},
        {"past the end", [](ConfigRecord& r) { setLeftField(r, 7, 3, "XYZ"); }, "06....."},
        {"far past the end", [](ConfigRecord& r) { setNumberField(r, 90, 3, 1); }, "06....."},
        {"character", [](ConfigRecord& r) { setCharacterField(r, 7, 'Q'); }, "06....."},
        {"digit", [](ConfigRecord& r) { setDigitField(r, 7, 3, "0123456789"); }, "06....."},
        {"date", [](ConfigRecord& r) { setDateField(r, 3, 20240131); }, "06.2024"},
        {"security", [](ConfigRecord& r) { setSecurityClassField(r, 5, true); }, "06...1C"},
        {"fixed description",
         [](ConfigRecord& r) { setDescriptionField(r, 3, 60, std::string(70, 'x'), true, true); },
         "06.xxxx"},
    };
    for (const auto& c : cases) {
        ConfigRecord record = recordOf("06.....");
        c.set(record);
        EXPECT_EQ(wholeText(record), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace rovezizi
