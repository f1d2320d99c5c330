// Conversion of any record to every kind, and the kinds built from a line of
// text.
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

// A record of `length` characters: `code`, then letters and digits.
std::string filled(const std::string& code, std::size_t length) {
    std::string text = code;
    for (std::size_t i = text.size(); i < length; ++i) {
        // The letter depends on the column, not on the distance from the code, so two texts with
        // the same code and different lengths agree as far as the shorter one goes. The cases that
        // expect a cut record rely on this.
        text += "ABCDEFGHIJ0123456789"[i % 20];
    }
    return text;
}

// Runs the converting constructor of a typed kind. Its instances have the same signature as those
// of convertTo, so one table of function pointers can hold both.
template <class Kind>
std::string convert(const std::string& source) {
    return wholeText(Kind(recordOf(source)));
}

// The kinds without a typed record, by their type code.
template <int TypeCode>
std::string convertTo(const std::string& source) {
    // The layout pointer is dereferenced without a check, so TypeCode must be one that has a
    // layout.
    return wholeText(KindRecord(*layoutOfType(TypeCode), recordOf(source)));
}

// Returns the record itself, unlike convertTo, so that a test can also read what the text does not
// show, such as the kind word.
KindRecord kindOf(int typeCode, const std::string& source) {
    return KindRecord(*layoutOfType(typeCode), recordOf(source));
}

std::string fromLine(int typeCode, const std::string& line) {
    return wholeText(KindRecord::fromLine(*layoutOfType(typeCode), line));
}

using Converter = std::string (*)(const std::string&);

TEST(RecordConversion, ARecordOfTheKindsTypeIsCopiedAnyOtherGivesAnEmptyRecord) {
    // Its 85 characters decide the length of many blank results below, which get room for the
    // whole entries that fit. A product has 15 + 5 * 12 = 75, type 19 has 17 + 5 * 13 = 82, and
    // type 56 has 14 + 2 * 30 = 74.
    const std::string type07 = filled("07", 85);
    // A record that already has the kind's type normally keeps its length, even if it is only the
    // two code characters. Headers are the exception, filled or cut to 311. Types 54, 55 and 98
    // accept their own type only at 111, 83 and 7 characters; at another length the result is
    // blank, so "98123456" keeps nothing but its code.
    const struct {
        const char* what;
        Converter convert;
        std::string source;
        std::string expected;
    } cases[] = {
        {"header, short, filled", convert<HeaderRecord>, filled("00", 200),
         padded(filled("00", 200), 311)},
        {"header, long, cut", convert<HeaderRecord>, filled("00", 400), filled("00", 311)},
        {"header, zero byte ends the copy", convert<HeaderRecord>, std::string("00ab\0cd", 7),
         padded("00ab", 311)},
        {"header from 07", convert<HeaderRecord>, type07, padded("00", 311)},
        {"section, short", convert<SectionRecord>, "01x", "01x"},
        {"section from 07", convert<SectionRecord>, type07, padded("011", 85)},
        {"classification", convertTo<3>, "031", "031"},
        {"classification from 07", convertTo<3>, type07, padded("030Unclassified", 25)},
        {"description", convertTo<5>, "05abc", "05abc"},
        {"description from 07", convertTo<5>, type07, padded("05" + type07.substr(2, 74), 85)},
        {"description from short 07", convertTo<5>, "07abc", "05abc"},
        {"description from one character", convertTo<5>, "7", "7"},
        {"text, short", convert<TextRecord>, "06", "06"},
        {"text from 07", convert<TextRecord>, "07 abcdefghijklmnop", "06 abcdefghij      "},
        {"text from empty", convert<TextRecord>, "", " "},
        {"system, long", convert<SystemRecord>, filled("07", 120), filled("07", 120)},
        {"system from 99", convert<SystemRecord>, "99", padded("07", 85)},
        {"product 25", convert<ProductRecord>, filled("25", 40), filled("25", 40)},
        {"product 26", convert<ProductRecord>, "26", "26"},
        {"product from short 07", convert<ProductRecord>, "07 x", padded("08", 15)},
        {"product from 07 with room for entries", convert<ProductRecord>, type07, padded("08", 75)},
        {"type 19 from 07", convertTo<19>, type07, padded("19", 82)},
        {"type 38 from 07", convertTo<38>, type07, padded("38", 74)},
        {"type 47 keeps 49", convertTo<47>, "49x", "49x"},
        {"type 47 from 50", convertTo<47>, "50", padded("47", 14)},
        {"type 50 from 07", convertTo<50>, type07, padded("50", 75)},
        {"type 56 from 07", convertTo<56>, type07, padded("56", 74)},
        {"type 54 of its length", convertTo<54>, filled("54", 111), filled("54", 111)},
        {"type 54 of another length", convertTo<54>, filled("54", 110), padded("54", 111)},
        {"type 55 of its length", convertTo<55>, filled("55", 83), filled("55", 83)},
        {"type 55 of another length", convertTo<55>, "55", padded("55", 83)},
        {"type 59 from 07", convertTo<59>, type07, padded("59", 49)},
        {"type 78 from 07", convertTo<78>, filled("07", 35),
         padded(padded("7811", 16) + " 11", 35)},
        {"type 95, short", convert<Type95Record>, "95", "95"},
        {"type 95 from 07", convert<Type95Record>, type07, padded("95", 186)},
        {"type 95 from long 07", convert<Type95Record>, filled("07", 200), padded("95", 200)},
        {"type 96 from 07", convertTo<96>, type07, padded("96", 110)},
        {"type 97, short", convertTo<97>, "97", "97"},
        {"type 97 from 07", convertTo<97>, "07", padded(padded("97", 20) + " 11", 34)},
        {"type 97 from long 07", convertTo<97>, type07, padded(padded("97", 20) + " 11", 85)},
        {"type 98 of its length", convertTo<98>, "9812345", "9812345"},
        {"type 98 of length 8", convertTo<98>, "98123456", "98     "},
        {"type 99 from 07", convertTo<99>, type07, padded("99", 12)},
    };
    // The label tells the rows apart in a failure, since they all fail at the same statement.
    for (const auto& c : cases) {
        EXPECT_EQ(c.convert(c.source), c.expected) << c.what;
    }
}

TEST(RecordConversion, KindWordsAndEntryWidthsTravelWithTheRecord) {
    KindRecord source = KindRecord::blank(*layoutOfType(38), 35);
    source.setNumberOf("number", 321);
    // Setting the number of a type 38 record also sets its kind word. A copy made through the base
    // type keeps that word, but a record rebuilt from the text alone starts at 0 again.
    EXPECT_EQ(source.kindWord(), 321u);
    const KindRecord copy(source.layout(), static_cast<const ConfigRecord&>(source));
    EXPECT_EQ(copy.kindWord(), 321u);
    EXPECT_EQ(kindOf(38, wholeText(source)).kindWord(), 0u);
    EXPECT_EQ(kindOf(38, "07").kindWord(), 0u);

    // The header takes 19 columns, the last three holding the width. An entry is then 4 + 5 = 9
    // columns, and the 18 that remain make two entries.
    const KindRecord wide = kindOf(78, padded(padded("78", 16) + "  4", 37));
    EXPECT_EQ(wide.numberOf("entry width"), 4u);
    EXPECT_EQ(wide.entryCount(), 2u);
    // A source of another type has no width to take over, so the new record gets 11.
    const KindRecord other = kindOf(78, "07");
    EXPECT_EQ(other.numberOf("entry width"), 11u);
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is what is tested.
    const KindRecord copied(wide);
    EXPECT_EQ(copied.numberOf("entry width"), 4u);
}

TEST(RecordConversion, KindsBuiltFromALineOfText) {
    // The header takes 15 characters and the one whole entry 12, so the line is cut at 27 and
    // "xyz" is dropped.
    const std::string productLine = "25ABCD 123    1FEAT001    2xyz";
    // The kind's code is written over the first two characters of the line unless the kind keeps
    // the line's own code, as products and type 47 do. So "12345678" as type 98 becomes "98" and
    // then "34567", cut to 7. Type 78 measures its entries by the width in the line itself: with 2
    // an entry has 7 columns, so "ab    3" stays and the rest "cd" is dropped.
    const struct {
        const char* what;
        std::string built;
        std::string expected;
    } cases[] = {
        {"header", wholeText(HeaderRecord(std::string("07abc"))), padded("00abc", 311)},
        {"header, long", wholeText(HeaderRecord(filled("00", 320))), filled("00", 311)},
        {"product keeps its code", wholeText(ProductRecord(productLine)),
         productLine.substr(0, 27)},
        {"product shorter than its header", wholeText(ProductRecord(std::string("26AB"))),
         padded("26AB", 15)},
        {"type 19", fromLine(19, filled("07", 17 + 13 + 5)), "19" + filled("07", 30).substr(2)},
        {"type 38", fromLine(38, "x"), padded("38", 35)},
        {"type 47 keeps its code", fromLine(47, filled("48", 40)), filled("48", 38)},
        {"type 50", fromLine(50, filled("00", 36)), "50" + filled("00", 36).substr(2)},
        {"type 78 at its own width", fromLine(78, padded("07", 16) + "  2" + "ab    3cd"),
         padded("78", 16) + "  2" + "ab    3"},
        {"type 98", fromLine(98, "12345678"), "9834567"},
        {"type 99", fromLine(99, "x"), padded("99", 12)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.built, c.expected) << c.what;
    }
}

}  // namespace
}  // namespace rovezizi
