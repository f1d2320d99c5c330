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

using test::recordOf;

// The record's text, and a mark when a write ran over its terminator.
std::string whole(const ConfigRecord& record) {
    // Copies exactly length() characters and then looks at the one behind them. Anything but a
    // zero byte there lengthens the result, so a comparison with the expected text fails.
    const std::string text(record.text(), record.length());
    return record.text()[record.length()] == '\0' ? text : text + "<unterminated>";
}

template <class T>
std::string show(const T& value) {
    // The order of the branches matters: bool and char are integral types too, and if they reached
    // std::to_string, true would show as 1 and 'A' as 65. The last branch is for std::string.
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
    // For a getter made by field() this is also the key looked up in the layout; for a member
    // getter it is only a label in failure messages.
    const char* name;
    // Takes the plain record and builds the kind from it on each call, so the conversion is tested
    // along with the getter.
    std::function<std::string(const ConfigRecord&)> read;
    // For a field reached by name: its kind and where the test expects it.
    int typeCode = -1;
    // Written by hand in the cases and not taken from the layout, so that the tables are checked
    // against a second statement of the columns.
    std::size_t column = 0;
    std::size_t width = 0;
};

template <class Kind, class Owner, class R>
Getter getter(const char* name, R (Owner::*member)() const) {
    // Kind is named at the call, while Owner is deduced from the member pointer and may be a base
    // class of Kind. The temporary kind lives until show() has made its text.
    return {name, [member](const ConfigRecord& r) { return show((Kind(r).*member)()); }};
}

template <class Kind, class Owner>
Getter rawGetter(const char* name, std::string (Owner::*member)() const) {
    return {name, [member](const ConfigRecord& r) {
                std::string text = (Kind(r).*member)();
                // For a text that is empty or all spaces find_last_not_of gives npos, and npos + 1
                // wraps to 0, so everything is erased. For "ab  " it gives 1, and erase(2) leaves
                // "ab".
                return text.erase(text.find_last_not_of(' ') + 1);
            }};
}

// The field `name` of the kind of `typeCode`, read through its family, at
// `column` and `width` (0: to the end of the record).
Getter field(int typeCode, const char* name, std::size_t column, std::size_t width) {
    const auto read = [typeCode, name](const ConfigRecord& r) {
        // The layout pointer is dereferenced at once, so typeCode must be one that layoutOfType
        // knows.
        const KindRecord kind(*layoutOfType(typeCode), r);
        const FieldLayout* f = fieldNamed(kind.layout(), name);
        // A wrong name shows the same marker for the short and the filled record, so the getter
        // test would not notice it. FieldsLieWhereTheRecordsPutThem asserts that the name exists.
        if (f == nullptr) return std::string("<no field>");
        // The family chooses the accessor, so the cases need not say what type a field has. What
        // is neither a character nor a number is read as text and trimmed at its end, because raw
        // texts stop where the record stops.
        if (readsCharacter(f->family)) return show(kind.characterOf(name));
        if (readsNumber(f->family)) return show(kind.numberOf(name));
        std::string text = kind.textOf(name);
        return text.erase(text.find_last_not_of(' ') + 1);
    };
    return {name, read, typeCode, column, width};
}

// A setter applied to a kind made from a record; gives the kind's text.
struct Setter {
    const char* name;
    // The kind is built anew inside each call and the record is const, so one record can be given
    // to all setters of a case without one seeing the changes of another.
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

// Sets the field `name` of the kind of `typeCode` to `value`: a text, a
// number or a character.
template <class V>
Setter fieldSetter(int typeCode, const char* name, V value) {
    return {name, [typeCode, name, value](const ConfigRecord& r) {
                KindRecord kind(*layoutOfType(typeCode), r);
                // char is tested first because it is integral as well and would otherwise be set
                // as a number. A literal such as "EMA" makes V a const char*, so the lambda keeps
                // a pointer, which holds since literals live as long as the program.
                if constexpr (std::is_same_v<V, char>) {
                    kind.setCharacterOf(name, value);
                } else if constexpr (std::is_integral_v<V>) {
                    kind.setNumberOf(name, static_cast<std::uint32_t>(value));
                } else {
                    kind.setTextOf(name, value);
                }
                return whole(kind);
            }};
}

template <class Kind>
Setter setterBy(const char* name, void (*set)(Kind&)) {
    // `set` is a plain function pointer, so only lambdas without captures convert to it. Kind has
    // to be named at the call because it cannot be deduced from a lambda.
    return {name, [set](const ConfigRecord& r) {
                Kind kind(r);
                set(kind);
                return whole(kind);
            }};
}

struct KindCase {
    const char* kind;
    // Must begin with the two characters of the type code, which no cut removes, and be long
    // enough to hold the fields the case lists.
    std::string full;
    std::vector<Getter> getters;
    // Empty for the header, which is filled out to 311 characters on conversion: its result could
    // not equal a text cut to the short length, as the setter test expects.
    std::vector<Setter> setters;
};

// A record of `length` characters: `code`, then digits, letters, blanks and
// line ends, so that every kind of field holds something.
std::string filled(const std::string& code, std::size_t length) {
    // One round has 22 characters, with both spaces and a line end in it, so trimming and number
    // reading meet blanks and stray characters and not only clean values.
    static const char kPattern[] = "12345 67890ABC DEF\r\nXY";
    std::string text = code;
    for (std::size_t i = text.size(); i < length; ++i) {
        // The index is the column itself, not the distance from the code, so what a field holds
        // can be worked out: column 20 is 'X', 21 is 'Y' and 22 starts over with '1'. The
        // subtracted 1 leaves out the literal's zero byte, which would end the record early.
        text += kPattern[i % (sizeof kPattern - 1)];
    }
    return text;
}

// The header, read through its typed record and its table.
KindCase headerCase() {
    using H = HeaderRecord;
    return {"HeaderRecord",
            filled("00", 311),
            {field(0, "number", 2, 2),
             field(0, "first date", 4, 8),
             field(0, "second date", 93, 8),
             getter<H>("pbCode", &H::pbCode),
             field(0, "PB code", 12, 8),
             field(0, "text at 20", 20, 12),
             field(0, "text at 32", 32, 2),
             field(0, "text at 34", 34, 3),
             field(0, "header text", 41, 40),
             field(0, "text at 123", 123, 9),
             field(0, "text at 132", 132, 8),
             getter<H>("countryCode", &H::countryCode),
             getter<H>("languageCode", &H::languageCode),
             field(0, "country", 140, 2),
             field(0, "language", 142, 3),
             field(0, "digit at 38", 38, 1),
             field(0, "digit at 40", 40, 1),
             field(0, "digit at 92", 92, 1),
             field(0, "code at 39", 39, 1),
             field(0, "code at 165", 165, 1),
             field(0, "code at 166", 166, 1)},
            {}};
}

// The kinds of types 01 to 08.
std::vector<KindCase> sectionToProductCases() {
    return {
        {"SectionRecord",
         filled("01", 85),
         {getter<SectionRecord>("sectionKind", &SectionRecord::sectionKind),
          field(1, "section kind", 2, 1), field(1, "section text", 3, 40)},
         {fieldSetter(1, "section kind", 3), fieldSetter(1, "section text", "a section text")}},
        {"classification",
         filled("03", 25),
         {field(3, "security class", 2, 1), field(3, "class name", 3, 22)},
         {fieldSetter(3, "security class", '1')}},
        {"description",
         filled("05", 90),
         {field(5, "digit at 11", 11, 1), field(5, "digit at 12", 12, 1),
          field(5, "number at 13", 13, 3), field(5, "description", 16, 0)},
         {fieldSetter(5, "digit at 11", 7),
          fieldSetter(5, "digit at 12", 4),
          fieldSetter(5, "number at 13", 123u),
          {"setDescription, fixed",
           [](const ConfigRecord& r) {
               KindRecord d(*layoutOfType(5), r);
               d.setDescriptionOf("description", std::string(64, 'x') + "tail", true, true);
               return whole(d);
           }}}},
        {"TextRecord",
         filled("06", 40),
         {field(6, "record length", 2, 4), getter<TextRecord>("tag", &TextRecord::tag),
          field(6, "tag", 9, 3), rawGetter<TextRecord>("content", &TextRecord::content),
          field(6, "text", 12, 0)},
         {fieldSetter(6, "record length", 1234u), fieldSetter(6, "tag", "EMA")}},
        {"SystemRecord",
         filled("07", 85),
         {field(7, "number", 2, 3), getter<SystemRecord>("description", &SystemRecord::description),
          field(7, "description", 5, 40), field(7, "machine type", 53, 4), field(7, "model", 57, 3),
          field(7, "text at 60", 60, 9),
          getter<SystemRecord>("typeAndModel", &SystemRecord::typeAndModel),
          field(7, "type and model", 53, 7)},
         {fieldSetter(7, "number", 12u), fieldSetter(7, "description", "a system"),
          fieldSetter(7, "machine type", "9406"), fieldSetter(7, "model", "52"),
          fieldSetter(7, "text at 60", "serial")}},
        {"ProductRecord",
         filled("08", 39),
         {getter<ProductRecord>("machineType", &ProductRecord::machineType),
          getter<ProductRecord>("model", &ProductRecord::model), field(8, "machine type", 2, 4),
          field(8, "model", 7, 3), field(8, "number", 10, 5)},
         {fieldSetter(8, "machine type", "9406"), fieldSetter(8, "model", "520"),
          fieldSetter(8, "number", 7u)}}};
}

// The kinds of types 19 to 78: feature lists and entries.
std::vector<KindCase> featureListCases() {
    return {
        {"type 19",
         filled("19", 43),
         {field(19, "machine type", 2, 4), field(19, "model", 6, 3),
          field(19, "other machine type", 9, 4), field(19, "other model", 13, 3),
          field(19, "character at 16", 16, 1)},
         {fieldSetter(19, "other model", "abc"), fieldSetter(19, "character at 16", 'q')}},
        {"type 38",
         filled("38", 61),
         {field(38, "machine type", 2, 4), field(38, "model", 6, 3), field(38, "digit at 9", 9, 1),
          field(38, "number", 10, 5), field(38, "character at 15", 15, 1)},
         {fieldSetter(38, "digit at 9", 1),
          fieldSetter(38, "number", 4711u),
          {"setAllDigits",
           [](const ConfigRecord& r) {
               KindRecord kind(*layoutOfType(38), r);
               kind.setNumberOf("digit at 9", 2);
               for (std::size_t i = 0; i < kind.entryCount(); ++i) {
                   kind.setEntryNumberOf(i, "digit", 2);
               }
               return whole(kind);
           }}}},
        {"type 47",
         filled("47", 38),
         {field(47, "machine type", 2, 4), field(47, "model", 6, 3), field(47, "number", 9, 5)},
         {fieldSetter(47, "number", 99u)}},
        {"type 50",
         filled("50", 36),
         {field(50, "machine type", 2, 4), field(50, "model", 6, 3),
          field(50, "character at 9", 9, 1)},
         {fieldSetter(50, "model", "12")}},
        {"type 56",
         filled("56", 74),
         {field(56, "text at 2", 2, 6), field(56, "text at 10", 10, 4),
          field(56, "code at 8", 8, 1), field(56, "code at 9", 9, 1)},
         {fieldSetter(56, "text at 2", "12"), fieldSetter(56, "code at 9", 'P')}},
        {"type 78",
         filled("78", 60),
         {field(78, "digit at 2", 2, 1), field(78, "digit at 3", 3, 1),
          field(78, "text at 4", 4, 4), field(78, "text at 8", 8, 3), field(78, "number", 11, 5),
          field(78, "entry width", 16, 3)},
         {fieldSetter(78, "number", 5u), fieldSetter(78, "entry width", 4u)}}};
}

// The type 95 record, through its typed record and its table.
KindCase type95Case() {
    using T95 = Type95Record;
    return {
        "Type95Record",
        filled("95", 202),
        {getter<T95>("isColumn61One", &T95::isColumn61One),
         getter<T95>("isColumn61NotZero", &T95::isColumn61NotZero),
         getter<T95>("column61", &T95::column61),
         field(95, "column 61", 61, 1),
         field(95, "machine type", 2, 4),
         field(95, "model", 6, 3),
         field(95, "identifier", 19, 9),
         field(95, "second identifier", 28, 9),
         field(95, "text at 37", 37, 9),
         field(95, "text at 50", 50, 4),
         field(95, "text at 54", 54, 7),
         field(95, "text at 62", 62, 4),
         field(95, "text at 66", 66, 9),
         field(95, "text at 75", 75, 7),
         field(95, "text at 99", 99, 2),
         field(95, "text at 123", 123, 3),
         field(95, "text at 126", 126, 3),
         field(95, "text at 129", 129, 4),
         field(95, "text at 133", 133, 3),
         field(95, "code at 48", 48, 1),
         field(95, "code at 49", 49, 1),
         field(95, "code at 98", 98, 1),
         field(95, "code at 105", 105, 1),
         field(95, "date at 82", 82, 8),
         field(95, "date at 90", 90, 8),
         field(95, "number at 102", 102, 3),
         field(95, "tail", 142, 0)},
        {fieldSetter(95, "column 61", '1'), fieldSetter(95, "text at 66", "abcdefghijk"),
         fieldSetter(95, "text at 126", "9"), fieldSetter(95, "date at 90", 20240229u),
         fieldSetter(95, "number at 102", 0u),
         setterBy<T95>("setIdentifier", [](T95& r) { r.setIdentifier("42", true); }),
         setterBy<T95>("setSecondIdentifier", [](T95& r) { r.setSecondIdentifier("42", false); })}};
}

// The kinds of types 96 and 97.
std::vector<KindCase> type96And97Cases() {
    return {{"type 96",
             filled("96", 110),
             {field(96, "text at 2", 2, 7), field(96, "text at 12", 12, 8),
              field(96, "code at 28", 28, 1), field(96, "tail", 50, 0)},
             {fieldSetter(96, "text at 12", "abcdefgh"), fieldSetter(96, "code at 28", 'Y')}},
            {"type 97",
             filled("97", 60),
             {field(97, "number", 2, 3), field(97, "code at 5", 5, 1), field(97, "width", 20, 3),
              // The full record holds "XY1" at 20-22: a width of 0.
              field(97, "text", 23, 0), field(97, "tail", 23, 0)},
             {fieldSetter(97, "number", 3u), fieldSetter(97, "width", 8u),
              fieldSetter(97, "text", "right")}}};
}

// Every kind, in type code order.
std::vector<KindCase> kindCases() {
    std::vector<KindCase> cases{headerCase()};
    const auto append = [&cases](std::vector<KindCase> more) {
        for (KindCase& c : more) cases.push_back(std::move(c));
    };
    append(sectionToProductCases());
    append(featureListCases());
    cases.push_back(type95Case());
    append(type96And97Cases());
    return cases;
}

// The columns the getters above expect are the columns the tables give, on
// the full record of each case (a variable width as that record holds it).
TEST(ShortRecords, FieldsLieWhereTheRecordsPutThem) {
    for (const KindCase& c : kindCases()) {
        const ConfigRecord full = recordOf(c.full);
        for (const Getter& g : c.getters) {
            // Member getters keep the default typeCode of -1; they name no field, so there is no
            // column to compare.
            if (g.typeCode < 0) continue;
            const RecordLayout& layout = *layoutOfType(g.typeCode);
            const FieldLayout* f = fieldNamed(layout, g.name);
            // Asserts where the checks below only expect, because f is dereferenced next.
            ASSERT_NE(f, nullptr) << c.kind << "::" << g.name;
            // The record is needed besides the layout because a variable width is read from it.
            // The full type 97 record gives a width of 0, so both its text and its tail are
            // expected at 23.
            const FieldSpan span = spanOf(full, layout, *f);
            EXPECT_EQ(span.column, g.column) << c.kind << "::" << g.name;
            // A field that runs to the end has a span that depends on the record's length, so it
            // is compared as 0. That is why the description is listed with width 0 although its
            // table says 60.
            EXPECT_EQ(runsToEnd(f->family) ? 0 : span.width, g.width) << c.kind << "::" << g.name;
        }
    }
}

TEST(ShortRecords, GettersReadTheMissingPartAsBlanks) {
    for (const KindCase& c : kindCases()) {
        // Starts at 2 because the type code must survive: a record without it would be converted
        // to a blank one of the kind. The last round, with nothing cut, compares the full record
        // with itself.
        for (std::size_t cut = 2; cut <= c.full.size(); ++cut) {
            const std::string prefix = c.full.substr(0, cut);
            const ConfigRecord shortRecord = recordOf(prefix);
            // Has the full length again, so its getters find every column present. What they
            // return for the blanks is taken as the expected value, and no values need to be
            // written out for each cut.
            const ConfigRecord blanked = recordOf(prefix + std::string(c.full.size() - cut, ' '));
            // Ended by a zero byte instead: what follows it must not be read.
            std::string zeroed = c.full;
            // At the full length there is no character left to replace, so the last round leaves
            // this record whole.
            if (cut < zeroed.size()) {
                zeroed[cut] = '\0';
            }
            const ConfigRecord zeroEnded = recordOf(zeroed);
            for (const Getter& g : c.getters) {
                // One expected value serves both forms of a short record, which requires a zero
                // byte to end a record just as a shorter length does.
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
                // The expected text is the setter's result on the filled record, cut back to the
                // short length. Equality shows that the columns present got the same characters,
                // that the length did not change and that whole() added no mark. For a type 06
                // record cut at 4, setting the tag at 9-11 must leave "0634" as it was.
                EXPECT_EQ(s.apply(shortRecord), s.apply(blanked).substr(0, cut))
                    << c.kind << "::" << s.name << " at " << cut;
            }
        }
    }
}

TEST(ShortRecords, TheJobsGettersOnRecordsShorterThanTheirFields) {
    // Only the type code is there, so each field lies wholly behind the end.
    const TextRecord text06{recordOf("06")};
    EXPECT_EQ(text06.length(), 2u);
    EXPECT_EQ(text06.tag(), "");
    EXPECT_EQ(text06.content(), "");
    // Eleven characters end inside the tag, which covers 9-11, so its first two columns are read
    // and the third counts as blank. The next record has the whole tag and one character of text
    // at 12.
    const TextRecord tagOnly{recordOf("060015001EM")};
    EXPECT_EQ(tagOnly.tag(), "EM");
    EXPECT_EQ(tagOnly.content(), "");
    EXPECT_EQ(TextRecord(recordOf("060015001EMAx")).content(), "x");

    const Type95Record type95{recordOf("95")};
    EXPECT_EQ(type95.length(), 2u);
    // A missing column 61 reads as a space, which is neither '1' nor '0'. The two getters are
    // therefore not opposites of each other.
    EXPECT_FALSE(type95.isColumn61One());
    EXPECT_TRUE(type95.isColumn61NotZero());
    EXPECT_EQ(type95.textOf("tail"), "");

    // The 'X' stands at column 3, inside the number at 2-4, so it must not turn up in the
    // description, which starts at 5.
    const SystemRecord system{recordOf("07 X")};
    EXPECT_EQ(system.length(), 4u);
    EXPECT_EQ(system.description(), "");
    EXPECT_EQ(system.typeAndModel(), "");
    // The description has 40 columns but the record ends after eight of them; what is there comes
    // back without padding.
    const SystemRecord named{recordOf("07   A system")};
    EXPECT_EQ(named.description(), "A system");

    // Ends after three of the four columns of the machine type, well before the entries at 15, so
    // there is no entry to read.
    const ProductRecord product{recordOf("08ABC")};
    EXPECT_EQ(product.length(), 5u);
    EXPECT_EQ(product.machineType(), "ABC");
    EXPECT_EQ(product.model(), "");
    EXPECT_EQ(product.entryCount(), 0u);
    // Starts with a value of its own so that the check after the call can tell an untouched output
    // from one that was set to empty.
    std::string code = "kept";
    std::uint32_t quantity = 1;
    EXPECT_FALSE(product.entryCodeAndQuantity(0, code, quantity));
    EXPECT_EQ(code, "kept");

    const HeaderRecord header{recordOf("00")};
    EXPECT_EQ(header.length(), 311u) << "the header is always filled out";
    EXPECT_EQ(header.countryCode(), "");
    // The missing column 2 reads as a space, which is not among "123", so the section kind falls
    // back to 4.
    EXPECT_EQ(SectionRecord(recordOf("01")).sectionKind(), 4);
}

TEST(ShortRecords, TailsAndEntriesOfShortRecordsGrowFromTheirEnd) {
    Type95Record type95{recordOf("95")};
    type95.setTextOf("tail", "abc");
    // Unlike the field setters tested before, setting a tail lengthens the record. The 2
    // characters of the code and 140 spaces reach column 142, where the tail starts, and one space
    // follows the text.
    EXPECT_EQ(whole(type95), "95" + std::string(140, ' ') + "abc ");
    EXPECT_EQ(type95.textOf("tail"), "abc");

    TextRecord text{recordOf("06")};
    text.setTextOf("text", "key=value");
    // The same growth for type 06, whose text starts at 12: 2 characters of code and 10 spaces.
    // The record length and the tag in between stay blank.
    EXPECT_EQ(whole(text), "06" + std::string(10, ' ') + "key=value ");

    ProductRecord product{recordOf("08AB")};
    product.addFeature("F1", 2);
    // A feature adds 12 characters at the record's present end, not at the end of the header. That
    // gives 4 + 12 = 16 characters, one more than the header of 15, so no entry is complete and F1
    // is not written.
    EXPECT_EQ(whole(product), "08AB" + std::string(12, ' ')) << "no whole entry yet";
    product.addFeature("F2", 3);
    // The second feature brings the record to 28 characters. The whole entry now at 15-26 receives
    // F2, and one character is left over.
    EXPECT_EQ(product.entryCount(), 1u);
    // Seven columns of feature code, five of quantity set to the right, then the leftover space at
    // column 27.
    EXPECT_EQ(whole(product).substr(15), "F2         3 ");
}

}  // namespace
}  // namespace rovezizi
