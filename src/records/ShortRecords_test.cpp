// Records shorter than their kind's fields: a record of the right type keeps
// its own length when converted, so every getter must read the missing part
// of a field as blanks and every setter must write only inside the record.
// A record is cut at every length (and ended by a zero byte at every
// position) and compared with the same record filled out with spaces.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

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
#include "records/Type56Record.h"
#include "records/Type59Record.h"
#include "records/Type78Record.h"
#include "records/Type95Record.h"
#include "records/Type96Record.h"
#include "records/Type97Record.h"

namespace rovezizi {
namespace {

using test::recordOf;

// The record's text, and a mark when a write ran over its terminator.
std::string whole(const ConfigRecord& record) {
    const std::string text(record.text(), record.length());
    return record.text()[record.length()] == '\0' ? text : text + "<unterminated>";
}

template <class T>
std::string show(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, char>) {
        return "'" + std::string(1, value) + "'";
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else {
        return "\"" + value + "\"";
    }
}

// A getter shown as text, so that getters of every type fit one table. Raw
// (untrimmed) texts end where the record ends, so only their characters
// before trailing spaces are compared.
struct Getter {
    const char* name;
    std::function<std::string(const ConfigRecord&)> read;
};

template <class Kind, class Owner, class R>
Getter getter(const char* name, R (Owner::*member)() const) {
    return {name, [member](const ConfigRecord& r) { return show((Kind(r).*member)()); }};
}

template <class Kind, class Owner>
Getter rawGetter(const char* name, std::string (Owner::*member)() const) {
    return {name, [member](const ConfigRecord& r) {
                std::string text = (Kind(r).*member)();
                return text.erase(text.find_last_not_of(' ') + 1);
            }};
}

// A setter applied to a kind made from a record; gives the kind's text.
struct Setter {
    const char* name;
    std::function<std::string(const ConfigRecord&)> apply;
};

template <class Kind, class Owner, class R, class A, class V>
Setter setter(const char* name, R (Owner::*member)(A), V value) {
    return {name, [member, value](const ConfigRecord& r) {
                Kind kind(r);
                (kind.*member)(value);
                return whole(kind);
            }};
}

template <class Kind>
Setter setterBy(const char* name, void (*set)(Kind&)) {
    return {name, [set](const ConfigRecord& r) {
                Kind kind(r);
                set(kind);
                return whole(kind);
            }};
}

struct KindCase {
    const char* kind;
    std::string full;
    std::vector<Getter> getters;
    std::vector<Setter> setters;
};

// A record of `length` characters: `code`, then digits, letters, blanks and
// line ends, so that every kind of field holds something.
std::string filled(const std::string& code, std::size_t length) {
    static const char kPattern[] = "12345 67890ABC DEF\r\nXY";
    std::string text = code;
    for (std::size_t i = text.size(); i < length; ++i) {
        text += kPattern[i % (sizeof kPattern - 1)];
    }
    return text;
}

std::vector<KindCase> kindCases() {
    using H = HeaderRecord;
    using D = DescriptionRecord;
    using S = SystemRecord;
    using P = ProductRecord;
    using T95 = Type95Record;
    return {
        {"HeaderRecord",
         filled("00", 311),
         {getter<H>("number", &H::number), getter<H>("firstDate", &H::firstDate),
          getter<H>("secondDate", &H::secondDate), getter<H>("pbCode", &H::pbCode),
          getter<H>("textAt20", &H::textAt20), getter<H>("textAt32", &H::textAt32),
          getter<H>("textAt34", &H::textAt34), getter<H>("headerText", &H::headerText),
          getter<H>("textAt123", &H::textAt123), getter<H>("textAt132", &H::textAt132),
          getter<H>("countryCode", &H::countryCode), getter<H>("languageCode", &H::languageCode),
          getter<H>("digitAt38", &H::digitAt38), getter<H>("digitAt40", &H::digitAt40),
          getter<H>("digitAt92", &H::digitAt92), getter<H>("codeAt39", &H::codeAt39),
          getter<H>("codeAt165", &H::codeAt165), getter<H>("codeAt166", &H::codeAt166)},
         {}},
        {"SectionRecord",
         filled("01", 85),
         {getter<SectionRecord>("sectionKind", &SectionRecord::sectionKind),
          rawGetter<SectionRecord>("sectionText", &SectionRecord::sectionText)},
         {setter<SectionRecord>("setSectionKind", &SectionRecord::setSectionKind, 3),
          setter<SectionRecord>("setSectionText", &SectionRecord::setSectionText,
                                "a section text")}},
        {"ClassificationRecord",
         filled("03", 25),
         {getter<ClassificationRecord>("securityClass", &ClassificationRecord::securityClass),
          getter<ClassificationRecord>("className", &ClassificationRecord::className)},
         {setter<ClassificationRecord>("setConfidential", &ClassificationRecord::setConfidential,
                                       true)}},
        {"DescriptionRecord",
         filled("05", 90),
         {getter<D>("digitAt11", &D::digitAt11), getter<D>("digitAt12", &D::digitAt12),
          getter<D>("numberAt13", &D::numberAt13), getter<D>("description", &D::description)},
         {setter<D>("setDigitAt11", &D::setDigitAt11, 7),
          setter<D>("setDigitAt12", &D::setDigitAt12, 4),
          setter<D>("setNumberAt13", &D::setNumberAt13, 123u),
          setterBy<D>("setDescription, fixed",
                      [](D& d) { d.setDescription(std::string(64, 'x') + "tail", true, true); })}},
        {"TextRecord",
         filled("06", 40),
         {getter<TextRecord>("recordLength", &TextRecord::recordLength),
          getter<TextRecord>("tag", &TextRecord::tag),
          rawGetter<TextRecord>("content", &TextRecord::content)},
         {setter<TextRecord>("setRecordLength", &TextRecord::setRecordLength, 1234u),
          setter<TextRecord>("setTag", &TextRecord::setTag, "EMA")}},
        {"SystemRecord",
         filled("07", 85),
         {getter<S>("number", &S::number), getter<S>("description", &S::description),
          getter<S>("machineType", &S::machineType), getter<S>("model", &S::model),
          getter<S>("textAt60", &S::textAt60), getter<S>("typeAndModel", &S::typeAndModel)},
         {setter<S>("setNumber", &S::setNumber, 12u),
          setter<S>("setDescription", &S::setDescription, "a system"),
          setter<S>("setMachineType", &S::setMachineType, "9406"),
          setter<S>("setModel", &S::setModel, "52"),
          setter<S>("setTextAt60", &S::setTextAt60, "serial")}},
        {"ProductRecord",
         filled("08", 39),
         {getter<P>("machineType", &P::machineType), getter<P>("model", &P::model),
          getter<P>("number", &P::number)},
         {setter<P>("setMachineType", &P::setMachineType, "9406"),
          setter<P>("setModel", &P::setModel, "520"), setter<P>("setNumber", &P::setNumber, 7u)}},
        {"Type19Record",
         filled("19", 43),
         {getter<Type19Record>("machineType", &Type19Record::machineType),
          getter<Type19Record>("model", &Type19Record::model),
          getter<Type19Record>("otherMachineType", &Type19Record::otherMachineType),
          getter<Type19Record>("otherModel", &Type19Record::otherModel),
          getter<Type19Record>("characterAt16", &Type19Record::characterAt16)},
         {setter<Type19Record>("setOtherModel", &Type19Record::setOtherModel, "abc"),
          setter<Type19Record>("setCharacterAt16", &Type19Record::setCharacterAt16, 'q')}},
        {"Type38Record",
         filled("38", 61),
         {getter<Type38Record>("machineType", &Type38Record::machineType),
          getter<Type38Record>("model", &Type38Record::model),
          getter<Type38Record>("digitAt9", &Type38Record::digitAt9),
          getter<Type38Record>("number", &Type38Record::number),
          getter<Type38Record>("characterAt15", &Type38Record::characterAt15)},
         {setter<Type38Record>("setDigitAt9", &Type38Record::setDigitAt9, 1),
          setter<Type38Record>("setNumber", &Type38Record::setNumber, 4711u),
          setter<Type38Record>("setAllDigits", &Type38Record::setAllDigits, 2)}},
        {"Type47Record",
         filled("47", 38),
         {getter<Type47Record>("machineType", &Type47Record::machineType),
          getter<Type47Record>("model", &Type47Record::model),
          getter<Type47Record>("number", &Type47Record::number)},
         {setter<Type47Record>("setNumber", &Type47Record::setNumber, 99u)}},
        {"Type50Record",
         filled("50", 36),
         {getter<Type50Record>("machineType", &Type50Record::machineType),
          getter<Type50Record>("model", &Type50Record::model),
          getter<Type50Record>("characterAt9", &Type50Record::characterAt9)},
         {setter<Type50Record>("setModel", &Type50Record::setModel, "12")}},
        {"Type56Record",
         filled("56", 74),
         {getter<Type56Record>("textAt2", &Type56Record::textAt2),
          getter<Type56Record>("textAt10", &Type56Record::textAt10),
          getter<Type56Record>("codeAt8", &Type56Record::codeAt8),
          getter<Type56Record>("codeAt9", &Type56Record::codeAt9)},
         {setter<Type56Record>("setTextAt2", &Type56Record::setTextAt2, "12"),
          setter<Type56Record>("setCodeAt9", &Type56Record::setCodeAt9, 'P')}},
        {"Type78Record",
         filled("78", 60),
         {getter<Type78Record>("isDigitAt2One", &Type78Record::isDigitAt2One),
          getter<Type78Record>("isDigitAt2Two", &Type78Record::isDigitAt2Two),
          getter<Type78Record>("digitAt3", &Type78Record::digitAt3),
          getter<Type78Record>("textAt4", &Type78Record::textAt4),
          getter<Type78Record>("textAt8", &Type78Record::textAt8),
          getter<Type78Record>("number", &Type78Record::number),
          getter<Type78Record>("entryWidth", &Type78Record::entryWidth)},
         {setter<Type78Record>("setNumber", &Type78Record::setNumber, 5u),
          setter<Type78Record>("setEntryWidth", &Type78Record::setEntryWidth, 4u)}},
        {"Type95Record",
         filled("95", 202),
         {getter<T95>("isColumn61One", &T95::isColumn61One),
          getter<T95>("isColumn61NotZero", &T95::isColumn61NotZero),
          getter<T95>("column61", &T95::column61),
          getter<T95>("machineType", &T95::machineType),
          getter<T95>("model", &T95::model),
          getter<T95>("identifier", &T95::identifier),
          getter<T95>("secondIdentifier", &T95::secondIdentifier),
          getter<T95>("textAt37", &T95::textAt37),
          getter<T95>("textAt50", &T95::textAt50),
          getter<T95>("textAt54", &T95::textAt54),
          getter<T95>("textAt62", &T95::textAt62),
          getter<T95>("textAt66", &T95::textAt66),
          getter<T95>("textAt75", &T95::textAt75),
          getter<T95>("textAt99", &T95::textAt99),
          getter<T95>("textAt123", &T95::textAt123),
          getter<T95>("textAt126", &T95::textAt126),
          getter<T95>("textAt129", &T95::textAt129),
          getter<T95>("textAt133", &T95::textAt133),
          getter<T95>("codeAt48", &T95::codeAt48),
          getter<T95>("codeAt49", &T95::codeAt49),
          getter<T95>("codeAt98", &T95::codeAt98),
          getter<T95>("codeAt105", &T95::codeAt105),
          getter<T95>("dateAt82", &T95::dateAt82),
          getter<T95>("dateAt90", &T95::dateAt90),
          getter<T95>("numberAt102", &T95::numberAt102),
          getter<T95>("tail", &T95::tail)},
         {setter<T95>("setColumn61", &T95::setColumn61, '1'),
          setter<T95>("setTextAt66", &T95::setTextAt66, "abcdefghijk"),
          setter<T95>("setTextAt126", &T95::setTextAt126, "9"),
          setter<T95>("setDateAt90", &T95::setDateAt90, 20240229u),
          setter<T95>("setNumberAt102", &T95::setNumberAt102, 0u),
          setterBy<T95>("setIdentifier", [](T95& r) { r.setIdentifier("42", true); }),
          setterBy<T95>("setSecondIdentifier",
                        [](T95& r) { r.setSecondIdentifier("42", false); })}},
        {"Type96Record",
         filled("96", 110),
         {getter<Type96Record>("textAt2", &Type96Record::textAt2),
          getter<Type96Record>("textAt12", &Type96Record::textAt12),
          getter<Type96Record>("codeAt28", &Type96Record::codeAt28),
          getter<Type96Record>("tail", &Type96Record::tail)},
         {setter<Type96Record>("setTextAt12", &Type96Record::setTextAt12, "abcdefgh"),
          setter<Type96Record>("setCodeAt28", &Type96Record::setCodeAt28, 'Y')}},
        {"Type97Record",
         filled("97", 60),
         {getter<Type97Record>("number", &Type97Record::number),
          getter<Type97Record>("codeAt5", &Type97Record::codeAt5),
          getter<Type97Record>("width", &Type97Record::width),
          getter<Type97Record>("rightText", &Type97Record::rightText),
          getter<Type97Record>("tail", &Type97Record::tail)},
         {setter<Type97Record>("setNumber", &Type97Record::setNumber, 3u),
          setter<Type97Record>("setWidth", &Type97Record::setWidth, 8u),
          setter<Type97Record>("setRightText", &Type97Record::setRightText, "right")}},
    };
}

TEST(ShortRecords, GettersReadTheMissingPartAsBlanks) {
    for (const KindCase& c : kindCases()) {
        for (std::size_t cut = 2; cut <= c.full.size(); ++cut) {
            const std::string prefix = c.full.substr(0, cut);
            const ConfigRecord shortRecord = recordOf(prefix);
            const ConfigRecord blanked = recordOf(prefix + std::string(c.full.size() - cut, ' '));
            // Ended by a zero byte instead: what follows it must not be read.
            std::string zeroed = c.full;
            if (cut < zeroed.size()) {
                zeroed[cut] = '\0';
            }
            const ConfigRecord zeroEnded = recordOf(zeroed);
            for (const Getter& g : c.getters) {
                const std::string expected = g.read(blanked);
                EXPECT_EQ(g.read(shortRecord), expected)
                    << c.kind << "::" << g.name << " at " << cut;
                EXPECT_EQ(g.read(zeroEnded), expected)
                    << c.kind << "::" << g.name << " with a zero byte at " << cut;
            }
        }
    }
}

TEST(ShortRecords, SettersWriteOnlyInsideTheRecord) {
    for (const KindCase& c : kindCases()) {
        for (std::size_t cut = 2; cut <= c.full.size(); ++cut) {
            const std::string prefix = c.full.substr(0, cut);
            const ConfigRecord shortRecord = recordOf(prefix);
            const ConfigRecord blanked = recordOf(prefix + std::string(c.full.size() - cut, ' '));
            for (const Setter& s : c.setters) {
                EXPECT_EQ(s.apply(shortRecord), s.apply(blanked).substr(0, cut))
                    << c.kind << "::" << s.name << " at " << cut;
            }
        }
    }
}

TEST(ShortRecords, TheJobsGettersOnRecordsShorterThanTheirFields) {
    const TextRecord text06{recordOf("06")};
    EXPECT_EQ(text06.length(), 2u);
    EXPECT_EQ(text06.tag(), "");
    EXPECT_EQ(text06.content(), "");
    const TextRecord tagOnly{recordOf("060015001EM")};
    EXPECT_EQ(tagOnly.tag(), "EM");
    EXPECT_EQ(tagOnly.content(), "");
    EXPECT_EQ(TextRecord(recordOf("060015001EMAx")).content(), "x");

    const Type95Record type95{recordOf("95")};
    EXPECT_EQ(type95.length(), 2u);
    EXPECT_FALSE(type95.isColumn61One());
    EXPECT_TRUE(type95.isColumn61NotZero());
    EXPECT_EQ(type95.tail(), "");

    const SystemRecord system{recordOf("07 X")};
    EXPECT_EQ(system.length(), 4u);
    EXPECT_EQ(system.description(), "");
    EXPECT_EQ(system.typeAndModel(), "");
    const SystemRecord named{recordOf("07   A system")};
    EXPECT_EQ(named.description(), "A system");

    const ProductRecord product{recordOf("08ABC")};
    EXPECT_EQ(product.length(), 5u);
    EXPECT_EQ(product.machineType(), "ABC");
    EXPECT_EQ(product.model(), "");
    EXPECT_EQ(product.entryCount(), 0u);
    std::string code = "kept";
    std::uint32_t quantity = 1;
    EXPECT_FALSE(product.entryCodeAndQuantity(0, code, quantity));
    EXPECT_EQ(code, "kept");

    const HeaderRecord header{recordOf("00")};
    EXPECT_EQ(header.length(), 311u) << "the header is always filled out";
    EXPECT_EQ(header.countryCode(), "");
    EXPECT_EQ(SectionRecord(recordOf("01")).sectionKind(), 4);
}

TEST(ShortRecords, TailsAndEntriesOfShortRecordsGrowFromTheirEnd) {
    Type95Record type95{recordOf("95")};
    type95.setTail("abc");
    EXPECT_EQ(whole(type95), "95" + std::string(140, ' ') + "abc ");
    EXPECT_EQ(type95.tail(), "abc");

    TextRecord text{recordOf("06")};
    text.setContent("key=value");
    EXPECT_EQ(whole(text), "06" + std::string(10, ' ') + "key=value ");

    ProductRecord product{recordOf("08AB")};
    product.addFeature("F1", 2);
    EXPECT_EQ(whole(product), "08AB" + std::string(12, ' ')) << "no whole entry yet";
    product.addFeature("F2", 3);
    EXPECT_EQ(product.entryCount(), 1u);
    EXPECT_EQ(whole(product).substr(15), "F2         3 ");
}

}  // namespace
}  // namespace rovezizi
