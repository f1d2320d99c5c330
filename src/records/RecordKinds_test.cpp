// The record kinds built from values, and their fields.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "RecordText.h"
#include "records/ClassificationRecord.h"
#include "records/ConfigRecord.h"
#include "records/DescriptionRecord.h"
#include "records/HeaderRecord.h"
#include "records/ProductRecord.h"
#include "records/SectionRecord.h"
#include "records/SystemRecord.h"
#include "records/TextRecord.h"
#include "records/Type10Record.h"
#include "records/Type19Record.h"
#include "records/Type38Record.h"
#include "records/Type47Record.h"
#include "records/Type50Record.h"
#include "records/Type54Record.h"
#include "records/Type55Record.h"
#include "records/Type56Record.h"
#include "records/Type78Record.h"
#include "records/Type95Record.h"
#include "records/Type96Record.h"
#include "records/Type97Record.h"
#include "records/Type98Record.h"
#include "records/Type99Record.h"

namespace rovezizi {
namespace {

using test::recordOf;
using test::wholeText;

std::string padded(const std::string& text, std::size_t length) {
    return text + std::string(length - text.size(), ' ');
}

// `text` with `part` written over it at `column`.
std::string with(std::string text, std::size_t column, const std::string& part) {
    return text.replace(column, part.size(), part);
}

TEST(HeaderRecord, ValueConstructorSetsItsDefaults) {
    const HeaderRecord header(7, "Order 4711");
    std::string expected = padded("00 7", 311);
    expected = with(expected, 38, "01 Order 4711");
    expected = with(expected, 165, "00");
    EXPECT_EQ(wholeText(header), expected);
    EXPECT_EQ(header.number(), 7u);
    EXPECT_EQ(header.headerText(), "Order 4711");
    EXPECT_EQ(header.digitAt38(), 0);
    EXPECT_EQ(header.codeAt39(), '1');
}

TEST(HeaderRecord, JobFieldsReadTrimmed) {
    std::string line = padded("00", 311);
    line = with(line, 12, " PB01   ");
    line = with(line, 140, "DEde \r");
    const HeaderRecord header{recordOf(line)};
    EXPECT_EQ(header.pbCode(), "PB01");
    EXPECT_EQ(header.countryCode(), "DE");
    EXPECT_EQ(header.languageCode(), "de");

    HeaderRecord edited(header);
    edited.setLanguageCode("fra");
    edited.setCountryCode("FRA");
    edited.setPbCode("0123456789");
    EXPECT_EQ(wholeText(edited).substr(140, 4), "FRfr");
    EXPECT_EQ(wholeText(edited).substr(12, 9), "01234567 ");
    EXPECT_EQ(edited.languageCode(), "fr");
}

TEST(HeaderRecord, DigitsAndDatesMapBothWays) {
    HeaderRecord header(0, "");
    const struct {
        char stored;
        int at38;
        int at40;
        int at92;
    } reads[] = {{'1', 1, 1, 1}, {'2', 2, 2, 2}, {'3', 0, 3, 3}, {'4', 0, 3, 4},
                 {' ', 0, 0, 0}, {'0', 0, 3, 0}, {'X', 0, 3, 0}};
    for (const auto& r : reads) {
        header.mutableText()[38] = r.stored;
        header.mutableText()[40] = r.stored;
        header.mutableText()[92] = r.stored;
        EXPECT_EQ(header.digitAt38(), r.at38) << r.stored;
        EXPECT_EQ(header.digitAt40(), r.at40) << r.stored;
        EXPECT_EQ(header.digitAt92(), r.at92) << r.stored;
    }
    header.setDigitAt38(0);
    header.setDigitAt40(0);
    header.setDigitAt92(4);
    EXPECT_EQ(wholeText(header)[38], '0');
    EXPECT_EQ(wholeText(header)[40], ' ');
    EXPECT_EQ(wholeText(header)[92], '4');

    header.setFirstDate(20240131);
    header.setSecondDate(20600101);
    EXPECT_EQ(wholeText(header).substr(4, 8), "20240131");
    EXPECT_EQ(wholeText(header).substr(93, 8), "19600101");
    EXPECT_EQ(header.firstDate(), 20240131u);
    EXPECT_EQ(header.secondDate(), 19600101u);

    EXPECT_FALSE(header.setCodeAt165('1'));
    EXPECT_TRUE(header.setCodeAt166(' '));
    EXPECT_TRUE(header.setCodeAt39('2'));
    EXPECT_EQ(header.codeAt165(), '0');
    EXPECT_EQ(header.codeAt166(), ' ');
    EXPECT_EQ(header.codeAt39(), '2');
}

TEST(SectionRecord, SectionKindIsOneToThreeOrFour) {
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
    EXPECT_EQ(built.sectionText(), padded("  Upgrade", 40));
}

TEST(ClassificationRecord, ClassAndNameGoTogether) {
    ClassificationRecord record(true);
    EXPECT_EQ(wholeText(record), "031Confidential          ");
    EXPECT_EQ(record.securityClass(), '1');
    EXPECT_EQ(record.className(), "Confidential");
    record.setConfidential(false);
    EXPECT_EQ(record.securityClass(), '0');
    EXPECT_EQ(record.className(), "Unclassified");
}

TEST(DescriptionRecord, ValueConstructorsSetDescriptionNumberAndDigits) {
    const DescriptionRecord tail(std::string(70, 'd'), false, false, 12);
    EXPECT_EQ(tail.length(), 87u);
    EXPECT_EQ(tail.description(), std::string(70, 'd'));
    EXPECT_EQ(tail.numberAt13(), 12u);
    EXPECT_EQ(wholeText(tail).substr(0, 16), "05" + std::string(12, ' ') + "12");

    const DescriptionRecord marked(std::string(60, 'd') + "more", true, true, 0, 4, 4);
    EXPECT_EQ(marked.length(), 76u);
    EXPECT_EQ(marked.description(), std::string(58, 'd') + "..");
    EXPECT_EQ(wholeText(marked).substr(11, 5), "4P   ");
    EXPECT_EQ(marked.digitAt11(), 4);
    EXPECT_EQ(marked.digitAt12(), 4);
    DescriptionRecord digits(marked);
    digits.setDigitAt12(5);
    digits.setDigitAt11(10);
    EXPECT_EQ(wholeText(digits).substr(11, 2), "4U");
    EXPECT_EQ(digits.digitAt12(), 5);

    const DescriptionRecord characters("text", true, false, 7, 'x', '3');
    EXPECT_EQ(wholeText(characters).substr(11, 6), "x3  7t");
    EXPECT_EQ(characters.digitAt11(), 0);
    EXPECT_EQ(characters.digitAt12(), 3);
}

TEST(TextRecord, ValueConstructorCountsItsLength) {
    const TextRecord record("0123456789", "EMA");
    EXPECT_EQ(wholeText(record), "060022001EMA0123456789");
    EXPECT_EQ(record.recordLength(), 22u);
    EXPECT_EQ(record.tag(), "EMA");
    EXPECT_EQ(record.content(), "0123456789");

    const TextRecord fifteen("abc", "R");
    EXPECT_EQ(wholeText(fifteen).substr(2, 4), "0015");
    EXPECT_EQ(fifteen.tag(), "R");

    const TextRecord empty("", "EMA");
    EXPECT_EQ(wholeText(empty), "060012001EMA");
    EXPECT_EQ(empty.content(), "");
}

TEST(TextRecord, ContentIsTheUntrimmedRestOfTheRecord) {
    const TextRecord read{recordOf("06004000 REP  product=x^ \r")};
    EXPECT_EQ(read.tag(), "REP");
    EXPECT_EQ(read.content(), "  product=x^ \r");

    TextRecord edited("abc", "EMA");
    edited.setContent("longer text");
    EXPECT_EQ(edited.content(), "longer text ");
    EXPECT_EQ(edited.recordLength(), 15u) << "the length field is the caller's";
    edited.setRecordLength(edited.length());
    EXPECT_EQ(wholeText(edited).substr(2, 4), "0024");
}

TEST(SystemRecord, TypeAndModelReadAsOneField) {
    const SystemRecord system("  Main server ", "9406", "52", "X1");
    EXPECT_EQ(system.length(), 85u);
    EXPECT_EQ(system.description(), "Main server");
    EXPECT_EQ(system.machineType(), "9406");
    EXPECT_EQ(system.model(), "52");
    EXPECT_EQ(system.typeAndModel(), "9406 52");
    EXPECT_EQ(system.textAt60(), "X1");
    EXPECT_EQ(wholeText(system).substr(53, 10), "9406 52X1 ");

    SystemRecord numbered(system);
    numbered.setNumber(3);
    EXPECT_EQ(wholeText(numbered).substr(0, 5), "07  3");
    numbered.setNumber(0);
    EXPECT_EQ(wholeText(numbered).substr(0, 5), "07   ");
}

TEST(ProductRecord, EntriesFollowTheLength) {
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

    code = "kept";
    quantity = 9;
    EXPECT_FALSE(product.entryCodeAndQuantity(2, code, quantity));
    EXPECT_FALSE(product.entryCode(2, code));
    EXPECT_EQ(code, "kept");
    EXPECT_EQ(quantity, 9u);
    EXPECT_EQ(product.entryQuantity(2), 0u);

    EXPECT_TRUE(product.setEntryCode(1, "X"));
    EXPECT_TRUE(product.setEntryQuantity(0, 0));
    EXPECT_FALSE(product.setEntry(5, "Y", 1));
    EXPECT_EQ(wholeText(product), std::string("089406 520    1") + "FC01       0" + "X      12345");
    EXPECT_EQ(product.machineType(), "9406");
    EXPECT_EQ(product.model(), "520");
    EXPECT_EQ(product.number(), 1u);

    const ProductRecord empty(8);
    EXPECT_EQ(wholeText(empty), padded("08", 15));
    EXPECT_EQ(empty.entryCount(), 0u);
    EXPECT_EQ(wholeText(ProductRecord(26)), padded("26", 15));
}

TEST(Type95Record, Column61DecidesPricing) {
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
    EXPECT_TRUE(record.setColumn61('1'));
    EXPECT_FALSE(record.setColumn61('3'));
    EXPECT_TRUE(record.isColumn61One());
}

TEST(Type95Record, ValueConstructorAndIdentifiers) {
    const Type95Record shortRecord(true, true, "9406", "520", "tail text");
    EXPECT_EQ(shortRecord.length(), 186u);
    EXPECT_EQ(wholeText(shortRecord).substr(0, 37), padded("959406520", 37));
    EXPECT_EQ(shortRecord.tail(), "tail text");
    const Type95Record longRecord(false, false, "", "", std::string(50, 't'));
    EXPECT_EQ(longRecord.length(), 202u);
    EXPECT_EQ(wholeText(longRecord).substr(28, 9), "000000000");
    EXPECT_EQ(Type95Record(true, true, "", "", std::string(50, 't')).length(), 193u);

    Type95Record record(true, true, "", "", "");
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
        record.setIdentifier(c.text, c.zeroFilled);
        record.setSecondIdentifier(c.text, c.leftJustified);
        EXPECT_EQ(wholeText(record).substr(19, 9), c.first) << c.text;
        EXPECT_EQ(wholeText(record).substr(28, 9), c.second) << c.text;
    }
}

TEST(Type95Record, FieldsStayInTheirColumns) {
    Type95Record record(true, true, "", "", "");
    record.setTextAt37("ABCDEFGHIJ");
    record.setCodeAt48('U');
    record.setCodeAt49('T');
    record.setTextAt50("WXYZ");
    record.setTextAt54("1234567");
    record.setColumn61('2');
    record.setTextAt62("abcd");
    record.setTextAt66("efghijklm");
    record.setTextAt75("nopqrst");
    record.setDateAt82(20231231);
    record.setDateAt90(19990101);
    record.setCodeAt98('O');
    record.setTextAt99("uv");
    record.setNumberAt102(42);
    record.setCodeAt105('M');
    record.setTextAt123("7");
    record.setTextAt126("89");
    record.setTextAt129("wxyz");
    record.setTextAt133("ABC");
    EXPECT_EQ(wholeText(record).substr(37, 106),
              "ABCDEFGHI  UTWXYZ12345672abcdefghijklmnopqrst2023123119990101Ouv  42M" +
                  std::string(17, ' ') + "  7 89wxyzABC" + std::string(7, ' '));
    EXPECT_EQ(record.textAt37(), "ABCDEFGHI");
    EXPECT_EQ(record.codeAt48(), 'U');
    EXPECT_EQ(record.codeAt49(), 'T');
    EXPECT_EQ(record.textAt54(), "1234567");
    EXPECT_EQ(record.column61(), '2');
    EXPECT_EQ(record.textAt75(), "nopqrst");
    EXPECT_EQ(record.dateAt82(), 20231231u);
    EXPECT_EQ(record.dateAt90(), 19990101u);
    EXPECT_EQ(record.numberAt102(), 42u);
    EXPECT_EQ(record.codeAt105(), 'M');
    EXPECT_EQ(record.textAt123(), "7");
    EXPECT_EQ(record.textAt133(), "ABC");
    EXPECT_FALSE(record.setCodeAt48('S'));
    EXPECT_FALSE(record.setCodeAt49('Y'));
    EXPECT_FALSE(record.setCodeAt98('A'));
    EXPECT_FALSE(record.setCodeAt105('D'));
}

TEST(Type38Record, DigitsOfHeaderAndEntries) {
    Type38Record record('Q', "9406", "520", 77, 1);
    EXPECT_EQ(wholeText(record), padded("3894065201   77Q", 35));
    EXPECT_EQ(record.kindWord(), 77u);
    EXPECT_EQ(record.digitAt9(), 1);
    record.addFeature("FC01", 3);
    record.addFeature("FC02", 4);
    EXPECT_TRUE(record.setEntryDigit(1, 2));
    EXPECT_FALSE(record.setEntryDigit(2, 2));

    std::string code;
    std::uint32_t quantity = 0;
    int digit = -1;
    EXPECT_TRUE(record.entryCodeQuantityAndDigit(0, code, quantity, digit));
    EXPECT_EQ(code + std::to_string(quantity) + std::to_string(digit), "FC0130");
    EXPECT_TRUE(record.entryCodeQuantityAndDigit(1, code, quantity, digit));
    EXPECT_EQ(code + std::to_string(quantity) + std::to_string(digit), "FC0242");
    EXPECT_FALSE(record.entryCodeQuantityAndDigit(2, code, quantity, digit));

    record.setAllDigits(2);
    EXPECT_EQ(record.digitAt9(), 2);
    EXPECT_EQ(record.entryDigit(0), 2);
    EXPECT_EQ(record.entryDigit(1), 2);
    record.setAllDigits(7);
    EXPECT_EQ(wholeText(record)[9], ' ');
    EXPECT_EQ(record.digitAt9(), 2) << "anything but '1' reads 2";
    EXPECT_EQ(record.entryDigit(1), 0);

    record.setNumber(123456);
    EXPECT_EQ(record.number(), 12345u);
    EXPECT_EQ(record.kindWord(), 123456u);
    EXPECT_EQ(Type38Record("", "", 5, 2).characterAt15(), ' ');
}

TEST(Type78Record, EntriesHaveTheRecordsWidth) {
    Type78Record record(1, 2, "ABCD", "EFG", 12, 3);
    EXPECT_EQ(wholeText(record), "7812ABCDEFG   12  3");
    EXPECT_TRUE(record.isDigitAt2One());
    EXPECT_FALSE(record.isDigitAt2Two());
    EXPECT_EQ(record.digitAt3(), 2);
    record.addEntry("abcd", 7);
    record.addEntry("x", 123456);
    EXPECT_EQ(wholeText(record).substr(19), "abc    7x  12345");
    EXPECT_EQ(record.entryCount(), 2u);

    std::string text;
    std::uint32_t number = 0;
    EXPECT_TRUE(record.entryText(1, text));
    EXPECT_TRUE(record.entryNumber(0, number));
    EXPECT_EQ(text, "x");
    EXPECT_EQ(number, 7u);
    EXPECT_FALSE(record.entryText(2, text));
    EXPECT_FALSE(record.setEntry(2, "y", 1));

    record.setEntryWidth(11);
    EXPECT_EQ(record.entryWidth(), 11u);
    EXPECT_EQ(record.entryCount(), 1u) << "35 characters hold one entry of 16";
    record.setEntryWidth(1234);
    EXPECT_EQ(record.entryWidth(), 123u) << "the width is what the columns hold";
    record.setDigitAt3(1);
    EXPECT_EQ(record.digitAt3(), 1);
}

TEST(Type97Record, TheTailStartsAfterTheText) {
    Type97Record record(5, 'Y', 4, "ab", "tail");
    EXPECT_EQ(wholeText(record), padded("97  5Y", 20) + "  4  abtail ");
    EXPECT_EQ(record.rightText(), "ab");
    EXPECT_EQ(record.tail(), "tail");
    EXPECT_EQ(record.width(), 4u);
    EXPECT_EQ(record.codeAt5(), 'Y');
    EXPECT_FALSE(record.setCodeAt5('Q'));
    record.setWidth(2);
    EXPECT_EQ(record.rightText(), "");
    EXPECT_EQ(record.tail(), "abtail");
}

TEST(OtherKinds, ValueConstructorsLayTheirFieldsOut) {
    const struct {
        const char* what;
        std::string built;
        std::string expected;
    } cases[] = {
        {"type 10", wholeText(Type10Record(12, "  text")), padded("10 12  text", 85)},
        {"type 19", wholeText(Type19Record("A", "B", "CDEFG", "H", '\0')), "19A   B  CDEFH   "},
        {"type 47", wholeText(Type47Record(48, "9406", "520", 3)), "489406520    3"},
        {"type 50", wholeText(Type50Record("9406", "5", '*')), "5094065  *"},
        {"type 54", wholeText(Type54Record("12", 'D', "abc", "x", "y", "zz")),
         padded("54    12Dabc       x      yzz", 111)},
        {"type 54, code not allowed", wholeText(Type54Record("", 'Z', "", "", "", "")),
         padded("54", 111)},
        {"type 55", wholeText(Type55Record("1", 'B', "2")), padded("55     1B         2", 83)},
        {"type 56", wholeText(Type56Record("7", 'S', 'P', "abcde")), "56     7SPabcd"},
        {"type 96", wholeText(Type96Record(true, "1234567", "abcdefgh", 'N', "")),
         padded("961234567   abcdefgh        N", 94)},
        {"type 96, long", wholeText(Type96Record(false, "", "", 'Q', "")), padded("96", 110)},
        {"type 98", wholeText(Type98Record(std::uint32_t{42})), "98   42"},
        {"type 99", wholeText(Type99Record(std::uint32_t{4294967295u})), "994294967295"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.built, c.expected) << c.what;
    }
}

TEST(OtherKinds, EntriesAndGroups) {
    Type19Record type19("A", "B", "C", "D", 'x');
    type19.addFeature("F1", 1);
    EXPECT_TRUE(type19.setEntryCharacter(0, 'y'));
    EXPECT_TRUE(type19.setEntryCharacter(0, '\0'));
    EXPECT_EQ(type19.entryCharacter(0), 'y');
    EXPECT_EQ(type19.entryCharacter(1), ' ');
    EXPECT_EQ(wholeText(type19).substr(17), "F1         1y");

    Type50Record type50("A", "B", 'z');
    type50.addFeature("F2", 2);
    type50.setEntryCharacter(0, '#');
    type50.setCharacterAt9('\0');
    EXPECT_EQ(wholeText(type50), "50A   B  zF2         2#");
    EXPECT_EQ(type50.characterAt9(), 'z');

    Type56Record type56("", 'I', 'L', "");
    type56.addEntry("12", "sixteen letters!", "five5", "thr");
    EXPECT_EQ(wholeText(type56).substr(14), "    12sixteen letters!five5thr");
    std::string text;
    EXPECT_TRUE(type56.entryTextAt6(0, text));
    EXPECT_EQ(text, "sixteen letters!");
    EXPECT_TRUE(type56.entryTextAt0(0, text));
    EXPECT_EQ(text, "12");
    EXPECT_FALSE(type56.entryTextAt27(1, text));
    EXPECT_FALSE(type56.setCodeAt9('X'));
    EXPECT_EQ(type56.codeAt9(), 'L');

    Type55Record type55("", 'I', "");
    type55.setGroupTextAt0(0, "AAAA");
    type55.setGroupTextAt4(3, "BBBB");
    type55.setGroupTextAt8(3, "CCCCCCCCX");
    type55.setGroupTextAt0(4, "ZZZZ");
    EXPECT_EQ(wholeText(type55).substr(19), padded("AAAA", 52) + "BBBBCCCCCCCC");
    EXPECT_EQ(type55.groupTextAt8(3), "CCCCCCCC");
    EXPECT_EQ(type55.groupTextAt0(4), "");

    const Type47Record type47{recordOf("47ABCD123   42FEATURE    5")};
    EXPECT_EQ(type47.number(), 42u);
    EXPECT_EQ(type47.entryQuantity(0), 5u);
    EXPECT_EQ(Type10Record(0, "x").textAt5(), padded("x", 40));
    EXPECT_EQ(Type54Record("", 'I', "", "", "", "").codeAt8(), 'I');
}

}  // namespace
}  // namespace rovezizi
