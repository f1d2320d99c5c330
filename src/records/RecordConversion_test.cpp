// Conversion of any record to every kind, and the kinds built from a line of
// text.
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
#include "records/Type19Record.h"
#include "records/Type38Record.h"
#include "records/Type47Record.h"
#include "records/Type50Record.h"
#include "records/Type54Record.h"
#include "records/Type55Record.h"
#include "records/Type56Record.h"
#include "records/Type59Record.h"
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

// `text` followed by spaces up to `length` characters.
std::string padded(const std::string& text, std::size_t length) {
    return text + std::string(length - text.size(), ' ');
}

// A record of `length` characters: `code`, then letters and digits.
std::string filled(const std::string& code, std::size_t length) {
    std::string text = code;
    for (std::size_t i = text.size(); i < length; ++i) {
        text += "ABCDEFGHIJ0123456789"[i % 20];
    }
    return text;
}

template <class Kind>
std::string convert(const std::string& source) {
    return wholeText(Kind(recordOf(source)));
}

using Converter = std::string (*)(const std::string&);

TEST(RecordConversion, ARecordOfTheKindsTypeIsCopiedAnyOtherGivesAnEmptyRecord) {
    const std::string type07 = filled("07", 85);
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
        {"classification", convert<ClassificationRecord>, "031", "031"},
        {"classification from 07", convert<ClassificationRecord>, type07,
         padded("030Unclassified", 25)},
        {"description", convert<DescriptionRecord>, "05abc", "05abc"},
        {"description from 07", convert<DescriptionRecord>, type07,
         padded("05" + type07.substr(2, 74), 85)},
        {"description from short 07", convert<DescriptionRecord>, "07abc", "05abc"},
        {"description from one character", convert<DescriptionRecord>, "7", "7"},
        {"text, short", convert<TextRecord>, "06", "06"},
        {"text from 07", convert<TextRecord>, "07 abcdefghijklmnop", "06 abcdefghij      "},
        {"text from empty", convert<TextRecord>, "", " "},
        {"system, long", convert<SystemRecord>, filled("07", 120), filled("07", 120)},
        {"system from 99", convert<SystemRecord>, "99", padded("07", 85)},
        {"product 25", convert<ProductRecord>, filled("25", 40), filled("25", 40)},
        {"product 26", convert<ProductRecord>, "26", "26"},
        {"product from short 07", convert<ProductRecord>, "07 x", padded("08", 15)},
        {"product from 07 with room for entries", convert<ProductRecord>, type07, padded("08", 75)},
        {"type 19 from 07", convert<Type19Record>, type07, padded("19", 82)},
        {"type 38 from 07", convert<Type38Record>, type07, padded("38", 74)},
        {"type 47 keeps 49", convert<Type47Record>, "49x", "49x"},
        {"type 47 from 50", convert<Type47Record>, "50", padded("47", 14)},
        {"type 50 from 07", convert<Type50Record>, type07, padded("50", 75)},
        {"type 56 from 07", convert<Type56Record>, type07, padded("56", 74)},
        {"type 54 of its length", convert<Type54Record>, filled("54", 111), filled("54", 111)},
        {"type 54 of another length", convert<Type54Record>, filled("54", 110), padded("54", 111)},
        {"type 55 of its length", convert<Type55Record>, filled("55", 83), filled("55", 83)},
        {"type 55 of another length", convert<Type55Record>, "55", padded("55", 83)},
        {"type 59 from 07", convert<Type59Record>, type07, padded("59", 49)},
        {"type 78 from 07", convert<Type78Record>, filled("07", 35),
         padded(padded("7811", 16) + " 11", 35)},
        {"type 95, short", convert<Type95Record>, "95", "95"},
        {"type 95 from 07", convert<Type95Record>, type07, padded("95", 186)},
        {"type 95 from long 07", convert<Type95Record>, filled("07", 200), padded("95", 200)},
        {"type 96 from 07", convert<Type96Record>, type07, padded("96", 110)},
        {"type 97, short", convert<Type97Record>, "97", "97"},
        {"type 97 from 07", convert<Type97Record>, "07", padded(padded("97", 20) + " 11", 34)},
        {"type 97 from long 07", convert<Type97Record>, type07,
         padded(padded("97", 20) + " 11", 85)},
        {"type 98 of its length", convert<Type98Record>, "9812345", "9812345"},
        {"type 98 of length 8", convert<Type98Record>, "98123456", "98     "},
        {"type 99 from 07", convert<Type99Record>, type07, padded("99", 12)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.convert(c.source), c.expected) << c.what;
    }
}

TEST(RecordConversion, KindWordsAndEntryWidthsTravelWithTheRecord) {
    Type38Record source("9406", "520", 321, 1);
    EXPECT_EQ(source.kindWord(), 321u);
    const Type38Record copy(static_cast<const ConfigRecord&>(source));
    EXPECT_EQ(copy.kindWord(), 321u);
    EXPECT_EQ(Type38Record(recordOf(wholeText(source))).kindWord(), 0u);
    EXPECT_EQ(Type38Record(recordOf("07")).kindWord(), 0u);

    const Type78Record wide(recordOf(padded(padded("78", 16) + "  4", 37)));
    EXPECT_EQ(wide.entryWidth(), 4u);
    EXPECT_EQ(wide.entryCount(), 2u);
    const Type78Record other(recordOf("07"));
    EXPECT_EQ(other.entryWidth(), 11u);
    const Type78Record copied(wide);
    EXPECT_EQ(copied.entryWidth(), 4u);
}

TEST(RecordConversion, KindsBuiltFromALineOfText) {
    const std::string productLine = "25ABCD 123    1FEAT001    2xyz";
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
        {"type 19", wholeText(Type19Record(filled("07", 17 + 13 + 5))),
         "19" + filled("07", 30).substr(2)},
        {"type 38", wholeText(Type38Record(std::string("x"))), padded("38", 35)},
        {"type 47 keeps its code", wholeText(Type47Record(filled("48", 40))), filled("48", 38)},
        {"type 50", wholeText(Type50Record(filled("00", 36))), "50" + filled("00", 36).substr(2)},
        {"type 78 at its own width",
         wholeText(Type78Record(padded("07", 16) + "  2" + "ab    3cd")),
         padded("78", 16) + "  2" + "ab    3"},
        {"type 98", wholeText(Type98Record(std::string("12345678"))), "9834567"},
        {"type 99", wholeText(Type99Record(std::string("x"))), padded("99", 12)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.built, c.expected) << c.what;
    }
}

}  // namespace
}  // namespace rovezizi
