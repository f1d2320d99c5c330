// The record kinds built from values, and their fields.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "RecordText.h"
#include "records/ConfigRecord.h"
#include "records/HeaderRecord.h"
#include "records/KindRecord.h"
#include "records/ProductRecord.h"
#include "records/RecordLayout.h"
#include "records/SectionRecord.h"
#include "records/SystemRecord.h"
#include "records/TextRecord.h"
#include "records/Type95Record.h"

namespace rovezizi {
namespace {

using test::padded;
using test::recordOf;
using test::wholeText;

// The pointer is dereferenced unchecked, so the type code must be one that has a layout.
const RecordLayout& kindOf(int typeCode) {
    return *layoutOfType(typeCode);
}

// A blank record of the kind of `typeCode`, `length` characters long.
KindRecord blankOf(int typeCode, std::size_t length) {
    return KindRecord::blank(kindOf(typeCode), length);
}

// `text` with `part` written over it at `column`.
std::string with(std::string text, std::size_t column, const std::string& part) {
    // The text is taken by value, so the caller's copy stays as it was. A part that runs past the
    // end makes the result longer, and a column beyond the end throws std::out_of_range.
    return text.replace(column, part.size(), part);
}

TEST(HeaderRecord, ValueConstructorSetsItsDefaults) {
    const HeaderRecord header(7, "Order 4711");
    std::string expected = padded("00 7", 311);
    // The part at 38 covers three one-character fields and the start of the text: '0' at 38, '1'
    // at 39, a blank at 40 and the header text from 41.
    expected = with(expected, 38, "01 Order 4711");
    expected = with(expected, 165, "00");
    EXPECT_EQ(wholeText(header), expected);
    EXPECT_EQ(header.numberOf("number"), 7u);
    EXPECT_EQ(header.textOf("header text"), "Order 4711");
    EXPECT_EQ(header.numberOf("digit at 38"), 0u);
    EXPECT_EQ(header.characterOf("code at 39"), '1');
}

TEST(HeaderRecord, JobFieldsReadTrimmed) {
    std::string line = padded("00", 311);
    // The code has a leading blank as well as trailing ones, so trimming at both ends is tested.
    // Country and language stand side by side at 140 and 142, two columns each.
    line = with(line, 12, " PB01   ");
    line = with(line, 140, "DEde \r");
    const HeaderRecord header{recordOf(line)};
    EXPECT_EQ(header.pbCode(), "PB01");
    EXPECT_EQ(header.countryCode(), "DE");
    EXPECT_EQ(header.languageCode(), "de");

    HeaderRecord edited(header);
    // Values longer than their field are cut, not spilled into the next one. "FRA" and "fra"
    // become "FRfr", and column 20 after the eight columns of the PB code must stay blank.
    edited.setTextOf("language", "fra");
    edited.setTextOf("country", "FRA");
    edited.setTextOf("PB code", "0123456789");
    EXPECT_EQ(wholeText(edited).substr(140, 4), "FRfr");
    EXPECT_EQ(wholeText(edited).substr(12, 9), "01234567 ");
    EXPECT_EQ(edited.languageCode(), "fr");
}

TEST(HeaderRecord, DigitsAndDatesMapBothWays) {
    HeaderRecord header(0, "");
    // The same stored character is read through three digit fields with different rules. Column 38
    // knows 1 and 2 and reads anything else as 0. Column 40 reads a blank as 0 and other unknown
    // characters as 3. Column 92 knows 1 to 4 and reads the rest as 0.
    const struct {
        char stored;
        std::uint32_t at38;
        std::uint32_t at40;
        std::uint32_t at92;
    } reads[] = {{'1', 1, 1, 1}, {'2', 2, 2, 2}, {'3', 0, 3, 3}, {'4', 0, 3, 4},
                 {' ', 0, 0, 0}, {'0', 0, 3, 0}, {'X', 0, 3, 0}};
    for (const auto& r : reads) {
        // Written straight into the text, because the point is to read characters that a setter
        // need not produce, such as 'X'.
        header.mutableText()[38] = r.stored;
        header.mutableText()[40] = r.stored;
        header.mutableText()[92] = r.stored;
        EXPECT_EQ(header.numberOf("digit at 38"), r.at38) << r.stored;
        EXPECT_EQ(header.numberOf("digit at 40"), r.at40) << r.stored;
        EXPECT_EQ(header.numberOf("digit at 92"), r.at92) << r.stored;
    }
    // Zero is stored as '0' in column 38 but as a blank in column 40, where a '0' would read back
    // as 3.
    header.setNumberOf("digit at 38", 0);
    header.setNumberOf("digit at 40", 0);
    header.setNumberOf("digit at 92", 4);
    EXPECT_EQ(wholeText(header)[38], '0');
    EXPECT_EQ(wholeText(header)[40], ' ');
    EXPECT_EQ(wholeText(header)[92], '4');

    // 20240131 survives the round trip, but a year of 2060 is stored as 1960, so the second date
    // reads back as the changed value.
    header.setNumberOf("first date", 20240131);
    header.setNumberOf("second date", 20600101);
    EXPECT_EQ(wholeText(header).substr(4, 8), "20240131");
    EXPECT_EQ(wholeText(header).substr(93, 8), "19600101");
    EXPECT_EQ(header.numberOf("first date"), 20240131u);
    EXPECT_EQ(header.numberOf("second date"), 19600101u);

    // A code field takes only the characters of its own set. A refused one returns false and
    // leaves the column alone, so 165 still holds the '0' from the constructor.
    EXPECT_FALSE(header.setCharacterOf("code at 165", '1'));
    EXPECT_TRUE(header.setCharacterOf("code at 166", ' '));
    EXPECT_TRUE(header.setCharacterOf("code at 39", '2'));
    EXPECT_EQ(header.characterOf("code at 165"), '0');
    EXPECT_EQ(header.characterOf("code at 166"), ' ');
    EXPECT_EQ(header.characterOf("code at 39"), '2');
}

TEST(SectionRecord, SectionKindIsOneToThreeOrFour) {
    // Only '1' to '3' stand for themselves. Whatever else is in column 2 gives 4, so a blank, '0'
    // and a letter cannot be told apart by the kind.
    const struct {
        char at2;
        int kind;
    } cases[] = {{'1', 1}, {'2', 2}, {'3', 3}, {' ', 4}, {'0', 4}, {'4', 4}, {'A', 4}};
    for (const auto& c : cases) {
        const SectionRecord section{recordOf(std::string("01") + c.at2 + "text")};
        EXPECT_EQ(section.sectionKind(), c.kind) << c.at2;
    }
    const SectionRecord built(2, "  Upgrade");
    EXPECT_EQ(wholeText(built), padded("012  Upgrade", 85));
    // The section text is read at its full 40 columns without trimming, so the leading blanks
    // survive and the trailing ones are part of the value.
    EXPECT_EQ(built.textOf("section text"), padded("  Upgrade", 40));
}

TEST(ClassificationKind, ClassAndNameGoTogether) {
    KindRecord record = blankOf(3, 25);
    // One call changes two fields: the class character in column 2 and the name that fills the
    // other 22 columns. Setting the class again must replace the name as well, or the two would
    // disagree.
    record.setCharacterOf("security class", '1');
    EXPECT_EQ(wholeText(record), "031Confidential          ");
    EXPECT_EQ(record.characterOf("security class"), '1');
    EXPECT_EQ(record.textOf("class name"), "Confidential");
    record.setCharacterOf("security class", '0');
    EXPECT_EQ(record.characterOf("security class"), '0');
    EXPECT_EQ(record.textOf("class name"), "Unclassified");
}

TEST(DescriptionKind, ValueConstructorsSetDescriptionNumberAndDigits) {
    // A description record as its value constructors lay it out: the
    // description with its two switches, the number, then the digits.
    const auto described = [](const std::string& text, bool fixedLength, bool mark,
                              std::uint32_t number) {
        // The description starts at column 16, so 76 characters leave exactly 60 for it.
        KindRecord record = blankOf(5, 76);
        record.setDescriptionOf("description", text, fixedLength, mark);
        record.setNumberOf("number at 13", number);
        return record;
    };
    // Without the fixed length the description makes the record grow: 16 columns before it, 70
    // letters and one blank give 87. The blank does not show in textOf, which trims.
    const KindRecord tail = described(std::string(70, 'd'), false, false, 12);
    EXPECT_EQ(tail.length(), 87u);
    EXPECT_EQ(tail.textOf("description"), std::string(70, 'd'));
    EXPECT_EQ(tail.numberOf("number at 13"), 12u);
    EXPECT_EQ(wholeText(tail).substr(0, 16), "05" + std::string(12, ' ') + "12");

    // The 64 characters are cut to the 60 that fit, and the mark replaces the last two of them
    // with "..", which leaves 58 letters.
    KindRecord marked = described(std::string(60, 'd') + "more", true, true, 0);
    // The two digit fields store 4 differently, as '4' in column 11 and as 'P' in column 12, yet
    // both read back 4. The three blanks after them are the number 0, which is written as blanks.
    marked.setNumberOf("digit at 11", 4);
    marked.setNumberOf("digit at 12", 4);
    EXPECT_EQ(marked.length(), 76u);
    EXPECT_EQ(marked.textOf("description"), std::string(58, 'd') + "..");
    EXPECT_EQ(wholeText(marked).substr(11, 5), "4P   ");
    EXPECT_EQ(marked.numberOf("digit at 11"), 4u);
    EXPECT_EQ(marked.numberOf("digit at 12"), 4u);
    KindRecord digits(marked);
    digits.setNumberOf("digit at 12", 5);
    // 10 does not fit a single digit, so column 11 keeps its '4', while 5 in column 12 is stored
    // as 'U'.
    digits.setNumberOf("digit at 11", 10);
    EXPECT_EQ(wholeText(digits).substr(11, 2), "4U");
    EXPECT_EQ(digits.numberOf("digit at 12"), 5u);

    KindRecord characters = described("text", true, false, 7);
    // Set directly in the text to cover characters the setters above did not write: an 'x' reads
    // as 0 in column 11, and a plain '3' in column 12 still reads as 3.
    characters.mutableText()[11] = 'x';
    characters.mutableText()[12] = '3';
    EXPECT_EQ(wholeText(characters).substr(11, 6), "x3  7t");
    EXPECT_EQ(characters.numberOf("digit at 11"), 0u);
    EXPECT_EQ(characters.numberOf("digit at 12"), 3u);
}

TEST(TextRecord, ValueConstructorCountsItsLength) {
    // The length field counts the whole record: 12 columns before the content and 10 characters of
    // content make 22.
    const TextRecord record("0123456789", "EMA");
    EXPECT_EQ(wholeText(record), "060022001EMA0123456789");
    EXPECT_EQ(record.numberOf("record length"), 22u);
    EXPECT_EQ(record.tag(), "EMA");
    EXPECT_EQ(record.content(), "0123456789");

    // A short tag still takes its three columns, so the length is 12 + 3 = 15 and not 13.
    const TextRecord fifteen("abc", "R");
    EXPECT_EQ(wholeText(fifteen).substr(2, 4), "0015");
    EXPECT_EQ(fifteen.tag(), "R");

    const TextRecord empty("", "EMA");
    EXPECT_EQ(wholeText(empty), "060012001EMA");
    EXPECT_EQ(empty.content(), "");
}

TEST(TextRecord, ContentIsTheUntrimmedRestOfTheRecord) {
    // The length field says 40, but the content is whatever really follows the tag: 14 characters
    // here, with the blanks and the carriage return kept.
    const TextRecord read{recordOf("06004000 REP  product=x^ \r")};
    EXPECT_EQ(read.tag(), "REP");
    EXPECT_EQ(read.content(), "  product=x^ \r");

    TextRecord edited("abc", "EMA");
    // A longer text makes the record grow to 12 + 11 characters and one more blank, which the
    // untrimmed content shows.
    edited.setTextOf("text", "longer text");
    EXPECT_EQ(edited.content(), "longer text ");
    EXPECT_EQ(edited.numberOf("record length"), 15u) << "the length field is the caller's";
    // The length has to be taken after the text is set, since setting the text changes it; only
    // then does the field hold the real 24.
    edited.setNumberOf("record length", static_cast<std::uint32_t>(edited.length()));
    EXPECT_EQ(wholeText(edited).substr(2, 4), "0024");
}

TEST(SystemRecord, TypeAndModelReadAsOneField) {
    // Machine type and model fill columns 53 to 59 with a blank between them here, so typeAndModel
    // reads that stretch as one text. The text at 60 follows without a gap and must not leak into
    // it.
    const SystemRecord system("  Main server ", "9406", "52", "X1");
    EXPECT_EQ(system.length(), 85u);
    EXPECT_EQ(system.description(), "Main server");
    EXPECT_EQ(system.textOf("machine type"), "9406");
    EXPECT_EQ(system.textOf("model"), "52");
    EXPECT_EQ(system.typeAndModel(), "9406 52");
    EXPECT_EQ(system.textOf("text at 60"), "X1");
    EXPECT_EQ(wholeText(system).substr(53, 10), "9406 52X1 ");

    SystemRecord numbered(system);
    numbered.setNumberOf("number", 3);
    EXPECT_EQ(wholeText(numbered).substr(0, 5), "07  3");
    // Zero clears the number's three columns to blanks instead of writing a '0', so no digit of
    // the earlier 3 may stay behind.
    numbered.setNumberOf("number", 0);
    EXPECT_EQ(wholeText(numbered).substr(0, 5), "07   ");
}

TEST(ProductRecord, EntriesFollowTheLength) {
    // The count is (length - 15) / 12 rounded down, and 0 for a bare header. 38 characters leave
    // 23 and so one entry; one character more makes it two. A part of an entry does not count.
    const struct {
        std::size_t length;
        std::size_t entries;
    } cases[] = {{15, 0}, {20, 0}, {26, 0}, {27, 1}, {38, 1}, {39, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(ProductRecord(recordOf(padded("08", c.length))).entryCount(), c.entries)
            << c.length;
    }
}

TEST(ProductRecord, FeaturesAreAddedReadAndSetByIndex) {
    ProductRecord product(8, "9406", "520", 1);
    EXPECT_EQ(wholeText(product), "089406 520    1");
    product.addFeature("FC01", 2);
    // Both values are too long for their columns. The code keeps its first 7 characters, and the
    // quantity keeps its first 5 digits, so 123456 is stored and read back as 12345.
    product.addFeature("LONGCODE9", 123456);
    EXPECT_EQ(wholeText(product), "089406 520    1FC01       2LONGCOD12345");
    EXPECT_EQ(product.entryCount(), 2u);

    std::string code;
    std::uint32_t quantity = 0;
    EXPECT_TRUE(product.entryCodeAndQuantity(0, code, quantity));
    EXPECT_EQ(code, "FC01");
    EXPECT_EQ(quantity, 2u);
    EXPECT_TRUE(product.entryCodeAndQuantity(1, code, quantity));
    EXPECT_EQ(code, "LONGCOD");
    EXPECT_EQ(quantity, 12345u);

    // Marker values, so that the failed reads below can be seen to leave both outputs alone.
    code = "kept";
    quantity = 9;
    EXPECT_FALSE(product.entryCodeAndQuantity(2, code, quantity));
    EXPECT_FALSE(product.entryTextOf(2, "feature code", code));
    EXPECT_EQ(code, "kept");
    EXPECT_EQ(quantity, 9u);
    EXPECT_FALSE(product.entryNumberOf(2, "quantity", quantity));

    // The shorter code must clear the rest of its 7 columns, or "X" would be followed by what was
    // left of "LONGCOD". The quantity 0 is written as a digit here, not as blanks. Index 5 fails
    // and does not append an entry.
    EXPECT_TRUE(product.setEntryTextOf(1, "feature code", "X"));
    EXPECT_TRUE(product.setEntryNumberOf(0, "quantity", 0));
    EXPECT_FALSE(product.setEntryTextOf(5, "feature code", "Y"));
    EXPECT_EQ(wholeText(product), std::string("089406 520    1") + "FC01       0" + "X      12345");
    EXPECT_EQ(product.machineType(), "9406");
    EXPECT_EQ(product.model(), "520");
    EXPECT_EQ(product.numberOf("number"), 1u);

    const ProductRecord empty(8);
    EXPECT_EQ(wholeText(empty), padded("08", 15));
    EXPECT_EQ(empty.entryCount(), 0u);
    EXPECT_EQ(wholeText(ProductRecord(26)), padded("26", 15));
}

TEST(Type95Record, Column61DecidesPricing) {
    // The two questions are not opposites: a blank or a '2' is neither one nor zero, so
    // isColumn61One is false while isColumn61NotZero is true.
    const struct {
        char at61;
        bool one;
        bool notZero;
    } cases[] = {{'1', true, true}, {'0', false, false}, {' ', false, true}, {'2', false, true}};
    for (const auto& c : cases) {
        std::string line = padded("95", 186);
        line[61] = c.at61;
        const Type95Record record{recordOf(line)};
        EXPECT_EQ(record.isColumn61One(), c.one) << c.at61;
        EXPECT_EQ(record.isColumn61NotZero(), c.notZero) << c.at61;
    }
    Type95Record record(true, true, "9406", "520", "");
    EXPECT_TRUE(record.setCharacterOf("column 61", '1'));
    // '3' is outside the field's set, so the '1' set just before must stay.
    EXPECT_FALSE(record.setCharacterOf("column 61", '3'));
    EXPECT_TRUE(record.isColumn61One());
}

TEST(Type95Record, ValueConstructorAndIdentifiers) {
    const Type95Record shortRecord(true, true, "9406", "520", "tail text");
    EXPECT_EQ(shortRecord.length(), 186u);
    EXPECT_EQ(wholeText(shortRecord).substr(0, 37), padded("959406520", 37));
    EXPECT_EQ(shortRecord.textOf("tail"), "tail text");
    // A tail that fits leaves the record at 186 characters, and a longer one makes it grow. With
    // 50 characters the length is 202 when both flags are false but 193 when both are true, so the
    // flags change where the tail lies by nine columns.
    const Type95Record longRecord(false, false, "", "", std::string(50, 't'));
    EXPECT_EQ(longRecord.length(), 202u);
    EXPECT_EQ(wholeText(longRecord).substr(28, 9), "000000000");
    EXPECT_EQ(Type95Record(true, true, "", "", std::string(50, 't')).length(), 193u);

    Type95Record record(true, true, "", "", "");
    // The two flags work in opposite directions: true asks for leading zeros in the first
    // identifier, but for left justification without zeros in the second. The first also leaves
    // "00 0" and an empty text unfilled when zeros are asked for, while the second puts five zeros
    // before "00 0" to give "0000000 0".
    const struct {
        std::string text;
        bool zeroFilled;
        const char* first;
        bool leftJustified;
        const char* second;
    } cases[] = {
        {"123", true, "000000123", true, "123      "},
        {"123", false, "123      ", false, "000000123"},
        {"00 0", true, "00 0     ", false, "0000000 0"},
        {"", true, "         ", false, "000000000"},
    };
    for (const auto& c : cases) {
        // One record serves all rows, so a setter must overwrite its nine columns completely. The
        // fields are neighbours, at 19 and 28, and a value that ran over would show in the other
        // one.
        record.setIdentifier(c.text, c.zeroFilled);
        record.setSecondIdentifier(c.text, c.leftJustified);
        EXPECT_EQ(wholeText(record).substr(19, 9), c.first) << c.text;
        EXPECT_EQ(wholeText(record).substr(28, 9), c.second) << c.text;
    }
}

TEST(Type95Record, FieldsStayInTheirColumns) {
    Type95Record record(true, true, "", "", "");
    // The tenth letter is dropped, as the field has nine columns; 46 and 47 stay blank in the
    // expected text.
    record.setTextOf("text at 37", "ABCDEFGHIJ");
    record.setCharacterOf("code at 48", 'U');
    record.setCharacterOf("code at 49", 'T');
    record.setTextOf("text at 50", "WXYZ");
    record.setTextOf("text at 54", "1234567");
    record.setCharacterOf("column 61", '2');
    record.setTextOf("text at 62", "abcd");
    record.setTextOf("text at 66", "efghijklm");
    record.setTextOf("text at 75", "nopqrst");
    record.setNumberOf("date at 82", 20231231);
    record.setNumberOf("date at 90", 19990101);
    record.setCharacterOf("code at 98", 'O');
    record.setTextOf("text at 99", "uv");
    record.setNumberOf("number at 102", 42);
    record.setCharacterOf("code at 105", 'M');
    record.setTextOf("text at 123", "7");
    record.setTextOf("text at 126", "89");
    record.setTextOf("text at 129", "wxyz");
    record.setTextOf("text at 133", "ABC");
    // Comparing columns 37 to 142 in one piece also catches a field that writes into its neighbour
    // or into a gap, which reading the fields one by one would miss. The texts at 123 and 126 are
    // right-justified in three columns, hence "  7" and " 89".
    EXPECT_EQ(wholeText(record).substr(37, 106),
              "ABCDEFGHI  UTWXYZ12345672abcdefghijklmnopqrst2023123119990101Ouv  42M" +
                  std::string(17, ' ') + "  7 89wxyzABC" + std::string(7, ' '));
    EXPECT_EQ(record.textOf("text at 37"), "ABCDEFGHI");
    EXPECT_EQ(record.characterOf("code at 48"), 'U');
    EXPECT_EQ(record.characterOf("code at 49"), 'T');
    EXPECT_EQ(record.textOf("text at 54"), "1234567");
    EXPECT_EQ(record.column61(), '2');
    EXPECT_EQ(record.textOf("text at 75"), "nopqrst");
    EXPECT_EQ(record.numberOf("date at 82"), 20231231u);
    EXPECT_EQ(record.numberOf("date at 90"), 19990101u);
    EXPECT_EQ(record.numberOf("number at 102"), 42u);
    EXPECT_EQ(record.characterOf("code at 105"), 'M');
    EXPECT_EQ(record.textOf("text at 123"), "7");
    EXPECT_EQ(record.textOf("text at 133"), "ABC");
    // These code fields have sets of their own, and a letter outside the set is refused.
    EXPECT_FALSE(record.setCharacterOf("code at 48", 'S'));
    EXPECT_FALSE(record.setCharacterOf("code at 49", 'Y'));
    EXPECT_FALSE(record.setCharacterOf("code at 98", 'A'));
    EXPECT_FALSE(record.setCharacterOf("code at 105", 'D'));
}

// The fields of a record reached by a name the kind does not have, or
// through a getter or setter of another value type, read as nothing and
// change nothing.
TEST(KindRecord, NamesAndValueTypesOutsideTheKindChangeNothing) {
    KindRecord record = blankOf(54, 111);
    const std::string before = wholeText(record);
    EXPECT_FALSE(record.setTextOf("no such field", "x"));
    EXPECT_FALSE(record.setNumberOf("text at 2", 5));
    EXPECT_FALSE(record.setCharacterOf("text at 9", 'x'));
    // 'I' is a value this field accepts, so the refusal comes from using the text setter on a
    // character field and not from the value.
    EXPECT_FALSE(record.setTextOf("code at 8", "I"));
    EXPECT_FALSE(record.setDescriptionOf("text at 2", "x", true, true));
    std::size_t index = 0;
    EXPECT_FALSE(record.addEntry(index)) << "type 54 has no entries";
    EXPECT_EQ(wholeText(record), before);
    EXPECT_EQ(record.textOf("no such field"), "");
    EXPECT_EQ(record.numberOf("text at 2"), 0u);
    EXPECT_EQ(record.characterOf("text at 2"), ' ');
    EXPECT_EQ(record.textOf("code at 8"), "");
    // A getter that returns its value has to answer with an empty text, 0 or a blank. The entry
    // getter reports failure through its result instead and leaves the output untouched.
    std::string text = "kept";
    EXPECT_FALSE(record.entryTextOf(0, "text at 2", text));
    EXPECT_EQ(text, "kept");
}

// A record of type 38, 35 characters: the header values of its value
// constructor.
KindRecord type38(char characterAt15, const std::string& machineType, const std::string& model,
                  std::uint32_t number, int digit) {
    KindRecord record = blankOf(38, 35);
    record.setTextOf("machine type", machineType);
    record.setTextOf("model", model);
    // Also sets the kind word of the record, which a test below compares with the number.
    record.setNumberOf("number", number);
    record.setNumberOf("digit at 9", static_cast<std::uint32_t>(digit));
    record.setCharacterOf("character at 15", characterAt15);
    return record;
}

// Adds a feature entry to a record of a feature list kind.
void addFeature(KindRecord& record, const std::string& code, std::uint32_t quantity) {
    std::size_t index = 0;
    // A failed ASSERT leaves only this helper and not the test that called it, so later checks in
    // the test still run.
    ASSERT_TRUE(record.addEntry(index));
    record.setEntryTextOf(index, "feature code", code);
    record.setEntryNumberOf(index, "quantity", quantity);
}

TEST(Type38Kind, DigitsOfHeaderAndEntries) {
    KindRecord record = type38('Q', "9406", "520", 77, 1);
    // The named fields take columns 2 to 15: type, model, digit, a number right-justified in five
    // columns and the character. The rest of the 35 is blank header, and entries start behind it.
    EXPECT_EQ(wholeText(record), padded("3894065201   77Q", 35));
    EXPECT_EQ(record.kindWord(), 77u);
    EXPECT_EQ(record.numberOf("digit at 9"), 1u);
    addFeature(record, "FC01", 3);
    addFeature(record, "FC02", 4);
    EXPECT_TRUE(record.setEntryNumberOf(1, "digit", 2));
    EXPECT_FALSE(record.setEntryNumberOf(2, "digit", 2));

    // Code, quantity and digit of an entry, or false when it does not exist.
    const auto entry = [&record](std::size_t index, std::string& shown) {
        std::string code;
        std::uint32_t quantity = 0;
        std::uint32_t digit = 0;
        // The reads stop at the first one that fails, so for a missing entry the text is built
        // from the initial values and only the result counts.
        const bool found = record.entryTextOf(index, "feature code", code) &&
                           record.entryNumberOf(index, "quantity", quantity) &&
                           record.entryNumberOf(index, "digit", digit);
        shown = code + std::to_string(quantity) + std::to_string(digit);
        return found;
    };
    std::string shown;
    EXPECT_TRUE(entry(0, shown));
    // Code "FC01", quantity 3 and digit 0: the digit of this entry was never set, and its blank
    // reads as 0.
    EXPECT_EQ(shown, "FC0130");
    EXPECT_TRUE(entry(1, shown));
    EXPECT_EQ(shown, "FC0242");
    EXPECT_FALSE(entry(2, shown));

    // The header digit and every entry's digit set to one value.
    const auto setAllDigits = [&record](std::uint32_t value) {
        record.setNumberOf("digit at 9", value);
        for (std::size_t i = 0; i < record.entryCount(); ++i) {
            record.setEntryNumberOf(i, "digit", value);
        }
    };
    const auto entryDigit = [&record](std::size_t index) {
        std::uint32_t digit = 0;
        record.entryNumberOf(index, "digit", digit);
        return digit;
    };
    setAllDigits(2);
    EXPECT_EQ(record.numberOf("digit at 9"), 2u);
    EXPECT_EQ(entryDigit(0), 2u);
    EXPECT_EQ(entryDigit(1), 2u);
    // 7 is no digit these fields can hold. The header column becomes blank and reads 2, as
    // anything but '1' does there, while the entry digit reads 0. The same blank thus means
    // different things in the two places.
    setAllDigits(7);
    EXPECT_EQ(wholeText(record)[9], ' ');
    EXPECT_EQ(record.numberOf("digit at 9"), 2u) << "anything but '1' reads 2";
    EXPECT_EQ(entryDigit(1), 0u);

    // The text has five columns and keeps 12345, but the kind word keeps the full 123456. After an
    // overflow the two no longer agree, and only the word has the value that was set.
    record.setNumberOf("number", 123456);
    EXPECT_EQ(record.numberOf("number"), 12345u);
    EXPECT_EQ(record.kindWord(), 123456u);
    KindRecord withoutCharacter = blankOf(38, 35);
    EXPECT_EQ(withoutCharacter.characterOf("character at 15"), ' ');
}

TEST(Type78Kind, EntriesHaveTheRecordsWidth) {
    // 19 characters are the header alone; the width of the entry text is in its last three
    // columns, 16 to 18.
    KindRecord record = blankOf(78, 19);
    record.setNumberOf("digit at 2", 1);
    record.setNumberOf("digit at 3", 2);
    record.setTextOf("text at 4", "ABCD");
    record.setTextOf("text at 8", "EFG");
    record.setNumberOf("number", 12);
    // Has to come before the first entry, because an entry is as long as this width plus five
    // columns for its number, here 8.
    record.setNumberOf("entry width", 3);
    EXPECT_EQ(wholeText(record), "7812ABCDEFG   12  3");
    EXPECT_EQ(record.numberOf("digit at 2"), 1u);
    EXPECT_EQ(record.numberOf("digit at 3"), 2u);
    const auto addEntry = [&record](const std::string& text, std::uint32_t number) {
        std::size_t index = 0;
        ASSERT_TRUE(record.addEntry(index));
        record.setEntryTextOf(index, "text", text);
        record.setEntryNumberOf(index, "number", number);
    };
    // "abcd" is cut to the width of 3 and "x" is filled up to it. The number goes right-justified
    // into its five columns and loses its last digit when it has six.
    addEntry("abcd", 7);
    addEntry("x", 123456);
    EXPECT_EQ(wholeText(record).substr(19), "abc    7x  12345");
    EXPECT_EQ(record.entryCount(), 2u);

    std::string text;
    std::uint32_t number = 0;
    EXPECT_TRUE(record.entryTextOf(1, "text", text));
    EXPECT_TRUE(record.entryNumberOf(0, "number", number));
    EXPECT_EQ(text, "x");
    EXPECT_EQ(number, 7u);
    EXPECT_FALSE(record.entryTextOf(2, "text", text));
    EXPECT_FALSE(record.setEntryTextOf(2, "text", "y"));

    // A new width moves no text; it only changes how the same 35 characters are divided. Behind
    // the header are 16 characters, which were two entries of 8 and are now one of 16.
    record.setNumberOf("entry width", 11);
    EXPECT_EQ(record.numberOf("entry width"), 11u);
    EXPECT_EQ(record.entryCount(), 1u) << "35 characters hold one entry of 16";
    // The three columns keep the first three digits, and since the width is read from the text,
    // entries are then measured by 123.
    record.setNumberOf("entry width", 1234);
    EXPECT_EQ(record.numberOf("entry width"), 123u) << "the width is what the columns hold";
    record.setNumberOf("digit at 3", 1);
    EXPECT_EQ(record.numberOf("digit at 3"), 1u);
}

TEST(Type97Kind, TheTailStartsAfterTheText) {
    KindRecord record = blankOf(97, 23 + 4);
    record.setNumberOf("number", 5);
    record.setCharacterOf("code at 5", 'Y');
    // The width decides where the text ends and the tail begins, so it must be set before both of
    // them.
    record.setNumberOf("width", 4);
    record.setTextOf("text", "ab");
    record.setTextOf("tail", "tail");
    // The text is right-justified in its four columns, "  ab", and the tail follows at column 27.
    // Setting the tail makes the record grow by its length and one blank.
    EXPECT_EQ(wholeText(record), padded("97  5Y", 20) + "  4  abtail ");
    EXPECT_EQ(record.textOf("text"), "ab");
    EXPECT_EQ(record.textOf("tail"), "tail");
    EXPECT_EQ(record.numberOf("width"), 4u);
    EXPECT_EQ(record.characterOf("code at 5"), 'Y');
    EXPECT_FALSE(record.setCharacterOf("code at 5", 'Q'));
    // With a width of 2 the text is just the two blanks before "ab", which trim to nothing, and
    // "ab" now belongs to the tail.
    record.setNumberOf("width", 2);
    EXPECT_EQ(record.textOf("text"), "");
    EXPECT_EQ(record.textOf("tail"), "abtail");
}

// Fields set in order, as the kinds' value constructors set them: a text
// for the text families, the first character for the one-column ones, a
// number (written as its digits) for the others.
struct Value {
    const char* field;
    const char* value;
};

std::string laidOut(int typeCode, std::size_t length, std::initializer_list<Value> values) {
    KindRecord record = blankOf(typeCode, length);
    for (const Value& v : values) {
        // Looked up first because the setter must match the field's family: one of the wrong type
        // changes nothing, and its result is not looked at here. An unknown name fails the test
        // and is skipped.
        const FieldLayout* field = fieldNamed(record.layout(), v.field);
        EXPECT_NE(field, nullptr) << v.field;
        if (field == nullptr) continue;
        if (readsCharacter(field->family)) {
            // An empty value gives the terminating zero character, which leaves the column as it
            // is; the type 19 row uses this to keep its last column blank.
            record.setCharacterOf(v.field, v.value[0]);
        } else if (readsNumber(field->family)) {
            // std::stoul throws on a value that does not start with a number, so the table must
            // give digits for number fields.
            record.setNumberOf(v.field, static_cast<std::uint32_t>(std::stoul(v.value)));
        } else {
            record.setTextOf(v.field, v.value);
        }
    }
    return wholeText(record);
}

TEST(OtherKinds, ValueConstructorsLayTheirFieldsOut) {
    // The rows show how the fields are justified. In type 54 the texts at 13 and 20 are
    // right-justified in seven columns, so "x" lands in column 19 and "y" in 26, while "abc" at 9
    // starts at the left. A code outside its set, such as 'Z' in type 54 or 'Q' in type 96, leaves
    // its column blank. Type 99 has ten columns, enough for the largest 32-bit number.
    const struct {
        const char* what;
        std::string built;
        std::string expected;
    } cases[] = {
        {"type 10", laidOut(10, 85, {{"number", "12"}, {"text at 5", "  text"}}),
         padded("10 12  text", 85)},
        {"type 19",
         laidOut(19, 17,
                 {{"machine type", "A"},
                  {"model", "B"},
                  {"other machine type", "CDEFG"},
                  {"other model", "H"},
                  {"character at 16", ""}}),
         "19A   B  CDEFH   "},
        {"type 47",
         // typed 48, one of the codes of the kind
         "48" + laidOut(47, 14, {{"machine type", "9406"}, {"model", "520"}, {"number", "3"}})
                    .substr(2),
         "489406520    3"},
        {"type 50",
         laidOut(50, 10, {{"machine type", "9406"}, {"model", "5"}, {"character at 9", "*"}}),
         "5094065  *"},
        {"type 54",
         laidOut(54, 111,
                 {{"text at 2", "12"},
                  {"code at 8", "D"},
                  {"text at 9", "abc"},
                  {"text at 13", "x"},
                  {"text at 20", "y"},
                  {"text at 27", "zz"}}),
         padded("54    12Dabc       x      yzz", 111)},
        {"type 54, code not allowed", laidOut(54, 111, {{"code at 8", "Z"}}), padded("54", 111)},
        {"type 55", laidOut(55, 83, {{"text at 2", "1"}, {"code at 8", "B"}, {"text at 13", "2"}}),
         padded("55     1B         2", 83)},
        {"type 56",
         laidOut(
             56, 14,
             {{"text at 2", "7"}, {"code at 8", "S"}, {"code at 9", "P"}, {"text at 10", "abcde"}}),
         "56     7SPabcd"},
        {"type 96",
         laidOut(96, 94,
                 {{"text at 2", "1234567"}, {"text at 12", "abcdefgh"}, {"code at 28", "N"}}),
         padded("961234567   abcdefgh        N", 94)},
        {"type 96, long", laidOut(96, 110, {{"code at 28", "Q"}}), padded("96", 110)},
        {"type 98", laidOut(98, 7, {{"number", "42"}}), "98   42"},
        {"type 99", laidOut(99, 12, {{"number", "4294967295"}}), "994294967295"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.built, c.expected) << c.what;
    }
}

TEST(OtherKinds, EntriesAndGroups) {
    // Goes through text and back, so that entries are added to a record read from a line; its 17
    // characters are the header alone.
    KindRecord type19 = KindRecord::fromLine(kindOf(19), laidOut(19, 17,
                                                                 {{"machine type", "A"},
                                                                  {"model", "B"},
                                                                  {"other machine type", "C"},
                                                                  {"other model", "D"},
                                                                  {"character at 16", "x"}}));
    addFeature(type19, "F1", 1);
    EXPECT_TRUE(type19.setEntryCharacterOf(0, "character", 'y'));
    // A zero character is accepted but writes nothing, so the 'y' must still be there. This keeps
    // a zero byte, which would end the record's text, out of it.
    EXPECT_TRUE(type19.setEntryCharacterOf(0, "character", '\0'));
    EXPECT_EQ(type19.entryCharacterOf(0, "character"), 'y');
    EXPECT_EQ(type19.entryCharacterOf(1, "character"), ' ');
    EXPECT_EQ(wholeText(type19).substr(17), "F1         1y");

    KindRecord type50 = KindRecord::fromLine(
        kindOf(50),
        laidOut(50, 10, {{"machine type", "A"}, {"model", "B"}, {"character at 9", "z"}}));
    addFeature(type50, "F2", 2);
    type50.setEntryCharacterOf(0, "character", '#');
    // The same rule holds for a header field: the call leaves the 'z' from the line in place.
    type50.setCharacterOf("character at 9", '\0');
    EXPECT_EQ(wholeText(type50), "50A   B  zF2         2#");
    EXPECT_EQ(type50.characterOf("character at 9"), 'z');

    KindRecord type56 = blankOf(56, 14);
    type56.setCharacterOf("code at 8", 'I');
    type56.setCharacterOf("code at 9", 'L');
    std::size_t index = 0;
    ASSERT_TRUE(type56.addEntry(index));
    // An entry has 30 columns and these four texts cover it without a gap: 6, 16, 5 and 3. Only
    // the first is shorter than its field, and it is right-justified.
    type56.setEntryTextOf(index, "text at 0", "12");
    type56.setEntryTextOf(index, "text at 6", "sixteen letters!");
    type56.setEntryTextOf(index, "text at 22", "five5");
    type56.setEntryTextOf(index, "text at 27", "thr");
    EXPECT_EQ(wholeText(type56).substr(14), "    12sixteen letters!five5thr");
    std::string text;
    EXPECT_TRUE(type56.entryTextOf(0, "text at 6", text));
    EXPECT_EQ(text, "sixteen letters!");
    EXPECT_TRUE(type56.entryTextOf(0, "text at 0", text));
    EXPECT_EQ(text, "12");
    EXPECT_FALSE(type56.entryTextOf(1, "text at 27", text));
    // Refused because 'X' is not in the set, so the earlier 'L' must survive.
    EXPECT_FALSE(type56.setCharacterOf("code at 9", 'X'));
    EXPECT_EQ(type56.characterOf("code at 9"), 'L');

    // The 83 characters already hold all the groups this kind has: 19 columns of header and 4 * 16
    // for the groups. They can be set without addEntry, and index 4 does not exist.
    KindRecord type55 = blankOf(55, 83);
    type55.setCharacterOf("code at 8", 'I');
    type55.setEntryTextOf(0, "text at 0", "AAAA");
    type55.setEntryTextOf(3, "text at 4", "BBBB");
    type55.setEntryTextOf(3, "text at 8", "CCCCCCCCX");
    EXPECT_FALSE(type55.setEntryTextOf(4, "text at 0", "ZZZZ"));
    // Group 3 starts at 19 + 3 * 16 = 67, so its text at 4 is in column 71, which is 52 behind
    // column 19. The ninth character of the last text is cut and does not appear.
    EXPECT_EQ(wholeText(type55).substr(19), padded("AAAA", 52) + "BBBBCCCCCCCC");
    EXPECT_TRUE(type55.entryTextOf(3, "text at 8", text));
    EXPECT_EQ(text, "CCCCCCCC");
    text = "";
    EXPECT_FALSE(type55.entryTextOf(4, "text at 0", text));
    EXPECT_EQ(text, "");

    // The header ends after 14 characters, so "FEATURE" and the quantity form entry 0.
    const KindRecord type47(kindOf(47), recordOf("47ABCD123   42FEATURE    5"));
    EXPECT_EQ(type47.numberOf("number"), 42u);
    std::uint32_t quantity = 0;
    EXPECT_TRUE(type47.entryNumberOf(0, "quantity", quantity));
    EXPECT_EQ(quantity, 5u);
    // Type 10 reads this text at its full 40 columns, so the blanks behind the "x" are part of the
    // value.
    EXPECT_EQ(
        KindRecord(kindOf(10), recordOf(laidOut(10, 85, {{"text at 5", "x"}}))).textOf("text at 5"),
        padded("x", 40));
    EXPECT_EQ(KindRecord(kindOf(54), recordOf(laidOut(54, 111, {{"code at 8", "I"}})))
                  .characterOf("code at 8"),
              'I');
}

}  // namespace
}  // namespace rovezizi
