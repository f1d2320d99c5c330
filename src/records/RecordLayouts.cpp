/*
 * Builds the record layouts as compile-time constants: type code, length, fields with their
 * columns and families, repeated entries and the values a blank record starts with. Field makers
 * fill one FieldLayout per family, modifiers return changed copies of it, and kind(),
 * withEntries() and the functions after them assemble a RecordLayout that points at the field
 * arrays. layoutOfType searches the list kAllLayouts in order and returns the first layout that
 * accepts a code, while allLayouts hands out the list itself. A layout that is not in that list is
 * reached by neither function, so a new kind needs both its constant and a place there.
 */
#include "records/RecordLayouts.h"

namespace rovezizi {

namespace {

// ---- Building the tables ------------------------------------------------
// One maker per family, and the modifiers that the few special fields need.
constexpr FieldLayout make(const char* name, std::size_t column, std::size_t width,
                           FieldFamily family) {
    // Members not set here keep the defaults that FieldLayout gives them; the makers below
    // override only what their family needs.
    FieldLayout field;
    field.name = name;
    field.column = column;
    field.width = width;
    field.family = family;
    return field;
}
constexpr FieldLayout number(const char* name, std::size_t column, std::size_t width,
                             char fill = ' ') {
    // The fill pads a number that is shorter than its field, in front: 3 in five columns with the
    // default fill is four spaces and '3'.
    FieldLayout field = make(name, column, width, FieldFamily::Number);
    field.fill = fill;
    return field;
}
constexpr FieldLayout optionalNumber(const char* name, std::size_t column, std::size_t width) {
    return make(name, column, width, FieldFamily::OptionalNumber);
}
// A date takes eight columns whatever the caller says, so one at 4 covers 4-11 and the next field
// can start at 12.
constexpr FieldLayout date(const char* name, std::size_t column) {
    return make(name, column, 8, FieldFamily::Date);
}
constexpr FieldLayout leftText(const char* name, std::size_t column, std::size_t width) {
    return make(name, column, width, FieldFamily::LeftText);
}
constexpr FieldLayout rightText(const char* name, std::size_t column, std::size_t width) {
    return make(name, column, width, FieldFamily::RightText);
}
constexpr FieldLayout rawText(const char* name, std::size_t column, std::size_t width) {
    return make(name, column, width, FieldFamily::RawText);
}
// Width 0 because the field ends where the record ends. The family tells this and not the zero,
// since fields of variable width carry a 0 as well.
constexpr FieldLayout tail(const char* name, std::size_t column) {
    return make(name, column, 0, FieldFamily::Tail);
}
constexpr FieldLayout rawTail(const char* name, std::size_t column) {
    return make(name, column, 0, FieldFamily::RawTail);
}
constexpr FieldLayout description(const char* name, std::size_t column, std::size_t width) {
    return make(name, column, width, FieldFamily::Description);
}
// Each character of `allowed` is one code, so " 012" lists four of them, the space included.
constexpr FieldLayout code(const char* name, std::size_t column, const char* allowed) {
    FieldLayout field = make(name, column, 1, FieldFamily::Code);
    field.codes = allowed;
    return field;
}
constexpr FieldLayout character(const char* name, std::size_t column) {
    return make(name, column, 1, FieldFamily::Character);
}
constexpr FieldLayout securityClass(const char* name, std::size_t column) {
    return make(name, column, 1, FieldFamily::SecurityClass);
}
// Reads `readMap` as firstValue, firstValue + 1, ..., anything else as
// `otherValue`; writes writeMap[value] for 0-9.
constexpr FieldLayout digit(const char* name, std::size_t column, const char* readMap,
                            int firstValue, int otherValue, const char* writeMap) {
    // The value read is firstValue plus the position in readMap. With " 12", 0 and 3, a space
    // reads as 0, '1' as 1, '2' as 2 and '7' as 3. writeMap is indexed by the value itself,
    // without firstValue, so it needs ten characters.
    FieldLayout field = make(name, column, 1, FieldFamily::Digit);
    field.codes = readMap;
    field.firstValue = firstValue;
    field.otherValue = otherValue;
    field.writeMap = writeMap;
    return field;
}
// Written '1' for 1, '2' for 2, else a space; read as digit() reads.
constexpr FieldLayout enumeratedDigit(const char* name, std::size_t column,
                                      const char* readMap = "12", int firstValue = 1,
                                      int otherValue = 0) {
    // No writeMap is set because the family fixes what is written. With "1", 1 and 2 only '1'
    // reads as 1, while a space or any other character reads as 2.
    FieldLayout field = make(name, column, 1, FieldFamily::EnumeratedDigit);
    field.codes = readMap;
    field.firstValue = firstValue;
    field.otherValue = otherValue;
    return field;
}

// Like the modifiers after it, this takes the field by value and returns the changed copy, so
// calls can be nested and a field used in two tables is not altered in one by the other.
constexpr FieldLayout readByJobs(FieldLayout field) {
    field.readByJobs = true;
    return field;
}
constexpr FieldLayout filledWith(FieldLayout field, char fill) {
    field.fill = fill;
    return field;
}
// Separates the width written from the width read: the language is read from 142-144 but written
// over 142-143 only.
constexpr FieldLayout writtenOver(FieldLayout field, std::size_t width) {
    field.writeWidth = width;
    return field;
}
// The field's own width stays 0 and the real one is read from the record, so a layout with such a
// field must also set widthField, as types 78 and 97 do.
constexpr FieldLayout ofVariableWidth(FieldLayout field) {
    field.variableWidth = true;
    return field;
}
// The column given is the one the field would have at width 0, and the record's width is added to
// it. The type 97 tail is given as 23, so with a width of 11 it starts at 34.
constexpr FieldLayout afterVariableWidth(FieldLayout field) {
    field.afterVariableWidth = true;
    return field;
}
constexpr FieldLayout keepingKindWord(FieldLayout field) {
    field.keepsKindWord = true;
    return field;
}
constexpr FieldLayout ledBy(FieldLayout field, const char* lead) {
    field.lead = lead;
    return field;
}

// Length 0 stands for a kind without one fixed length: type 06, and the kinds with entries apart
// from type 55. Type 59 uses this overload directly and so has a length but no fields.
constexpr RecordLayout kind(const char* name, int typeCode, std::size_t length) {
    RecordLayout layout;
    layout.kind = name;
    layout.typeCode = typeCode;
    layout.length = length;
    return layout;
}

template <std::size_t N>
constexpr RecordLayout kind(const char* name, int typeCode, std::size_t length,
                            const FieldLayout (&fieldList)[N]) {
    // N is deduced from the array, so the count follows the table when a field is added. Only the
    // address is kept, which is why the field tables are constants at namespace scope and not
    // temporaries.
    RecordLayout layout = kind(name, typeCode, length);
    layout.fields = fieldList;
    layout.fieldCount = N;
    return layout;
}

template <std::size_t N>
constexpr RecordLayout withEntries(RecordLayout layout, std::size_t headerLength,
                                   std::size_t entryLength, const char* label,
                                   const FieldLayout (&fieldList)[N]) {
    // Entry i starts at headerLength + i * entryLength. The blank shape is overwritten here, so a
    // kind that wants another one must set it after this call.
    layout.entries = EntryShape{headerLength, entryLength, label, fieldList, N};
    layout.blankShape = BlankShape::WholeEntries;
    return layout;
}

constexpr RecordLayout blankAs(RecordLayout layout, BlankShape shape) {
    layout.blankShape = shape;
    return layout;
}

template <std::size_t N>
constexpr RecordLayout startingWith(RecordLayout layout, const FieldDefault (&values)[N]) {
    layout.blankValues = values;
    layout.blankValueCount = N;
    return layout;
}

constexpr RecordLayout accepting(RecordLayout layout, Acceptance acceptance) {
    layout.acceptance = acceptance;
    return layout;
}

constexpr RecordLayout alsoTaking(RecordLayout layout, int from, int to) {
    // The range comes on top of typeCode: type 8 also takes 25 to 26, and type 47 also takes 48 to
    // 49. A record of such a kind can carry a code other than typeCode, which is why keepsLineCode
    // is set along with the range.
    layout.alsoFrom = from;
    layout.alsoTo = to;
    layout.keepsLineCode = true;
    return layout;
}

// ---- The kinds the jobs read ---------------------------------------------

constexpr FieldLayout kHeaderFields[] = {
    number("number", 2, 2),
    date("first date", 4),
    readByJobs(leftText("PB code", 12, 8)),
    leftText("text at 20", 20, 12),
    leftText("text at 32", 32, 2),
    leftText("text at 34", 34, 3),
    digit("digit at 38", 38, "12", 1, 0, "0123456789"),
    code("code at 39", 39, " 012"),
    digit("digit at 40", 40, " 12", 0, 3, " 123456789"),
    leftText("header text", 41, 40),
    digit("digit at 92", 92, "1234", 1, 0, " 123456789"),
    date("second date", 93),
    leftText("text at 123", 123, 9),
    leftText("text at 132", 132, 8),
    readByJobs(leftText("country", 140, 2)),
    // Read as three columns, written as two.
    readByJobs(writtenOver(leftText("language", 142, 3), 2)),
    code("code at 165", 165, " 0"),
    code("code at 166", 166, " 0"),
};
// A '5' at column 2 reads as 4, and writing that 4 back puts '4' there, so reading and then
// setting the kind does not restore a character outside "123". Columns 43-84 of the 85 belong to
// no field.
constexpr FieldLayout kSectionFields[] = {
    readByJobs(digit("section kind", 2, "123", 1, 4, "0123456789")),
    rawText("section text", 3, 40),
};
// The record length is filled with zeros, so 15 stands as 0015 in columns 2-5. The text starts
// right behind the tag, so a record of 12 characters or fewer has none.
constexpr FieldLayout kTextFields[] = {
    filledWith(number("record length", 2, 4), '0'),
    leftText("text at 6", 6, 3),
    readByJobs(leftText("tag", 9, 3)),
    readByJobs(rawTail("text", 12)),
};
// Columns 53-59 are described twice, as machine type (53-56) plus model (57-59) and as one field
// of seven. Setting one of them changes what the other reads.
constexpr FieldLayout kSystemFields[] = {
    optionalNumber("number", 2, 3),
    readByJobs(leftText("description", 5, 40)),
    leftText("machine type", 53, 4),
    rightText("model", 57, 3),
    readByJobs(leftText("type and model", 53, 7)),
    leftText("text at 60", 60, 9),
};
// The machine type ends at 5 and the model starts at 7, so column 6 belongs to no field. In types
// 19, 38, 47, 50 and 95 the model starts at 6 instead.
constexpr FieldLayout kProductFields[] = {
    readByJobs(leftText("machine type", 2, 4)),
    readByJobs(leftText("model", 7, 3)),
    number("number", 10, 5),
};
// Columns count from the start of the entry. With the product header of 15 and entries of 12, the
// quantity of entry 1 starts at 15 + 12 + 7 = 34. The tables for types 19, 38 and 50 copy these
// two elements by index, so their order must stay.
constexpr FieldLayout kProductEntryFields[] = {
    ledBy(leftText("feature code", 0, 7), ""),
    ledBy(number("quantity", 7, 5), " x "),
};
// Columns 9-18, 46-47, 101, 106-122 and 136-141 belong to no field. The tail has no fixed end: in
// a record of 186 characters it covers 142-185, in a longer one it goes on to the last column.
constexpr FieldLayout kType95Fields[] = {
    leftText("machine type", 2, 4),
    leftText("model", 6, 3),
    leftText("identifier", 19, 9),
    leftText("second identifier", 28, 9),
    leftText("text at 37", 37, 9),
    code("code at 48", 48, "YNAU "),
    code("code at 49", 49, "ST "),
    leftText("text at 50", 50, 4),
    leftText("text at 54", 54, 7),
    readByJobs(code("column 61", 61, " 012")),
    leftText("text at 62", 62, 4),
    leftText("text at 66", 66, 9),
    leftText("text at 75", 75, 7),
    date("date at 82", 82),
    date("date at 90", 90),
    code("code at 98", 98, "IUOS "),
    leftText("text at 99", 99, 2),
    optionalNumber("number at 102", 102, 3),
    code("code at 105", 105, " ABCIM"),
    rightText("text at 123", 123, 3),
    rightText("text at 126", 126, 3),
    leftText("text at 129", 129, 4),
    leftText("text at 133", 133, 3),
    tail("tail", 142),
};

// ---- The kinds only the inspector reads -----------------------------------

constexpr FieldLayout kClassificationFields[] = {
    securityClass("security class", 2),
    leftText("class name", 3, 22),
};
// The digit at 12 uses one map both ways: 'P' reads as 4 and 'U' as 5, and these values are
// written as the same letters. The characters '4' and '5' are not in the map, so they read as 0.
constexpr FieldLayout kDescriptionFields[] = {
    digit("digit at 11", 11, "0123456789", 0, 0, "0123456789"),
    digit("digit at 12", 12, "0123PU6789", 0, 0, "0123PU6789"),
    optionalNumber("number at 13", 13, 3),
    description("description", 16, 60),
};
constexpr FieldLayout kType10Fields[] = {
    optionalNumber("number", 2, 3),
    rawText("text at 5", 5, 40),
};
constexpr FieldLayout kMachineFields19[] = {
    leftText("machine type", 2, 4),       leftText("model", 6, 3),
    leftText("other machine type", 9, 4), leftText("other model", 13, 3),
    character("character at 16", 16),
};
// The added column 12 makes these entries 13 wide, the entry length that types 19 and 50 pass to
// withEntries; widening a field here means changing both.
constexpr FieldLayout kFeatureWithCharacter[] = {
    kProductEntryFields[0],
    kProductEntryFields[1],
    character("character", 12),
};
// The named fields end at column 15 but the header is 35 wide, so 16-34 belong to no field and the
// first entry starts at 35.
constexpr FieldLayout kType38Fields[] = {
    leftText("machine type", 2, 4),
    leftText("model", 6, 3),
    enumeratedDigit("digit at 9", 9, "1", 1, 2),
    keepingKindWord(number("number", 10, 5)),
    character("character at 15", 15),
};
// This digit has the default map, so '1' and '2' read as themselves and anything else as 0,
// whereas the record's own digit at 9 gives 2 for anything but '1'.
constexpr FieldLayout kType38EntryFields[] = {
    kProductEntryFields[0],
    kProductEntryFields[1],
    ledBy(enumeratedDigit("digit", 12), ", digit "),
};
constexpr FieldLayout kType47Fields[] = {
    leftText("machine type", 2, 4),
    leftText("model", 6, 3),
    number("number", 9, 5),
};
constexpr FieldLayout kType50Fields[] = {
    leftText("machine type", 2, 4),
    leftText("model", 6, 3),
    character("character at 9", 9),
};
// The fields end at column 35 although the record must have 111 characters; the rest is not named.
constexpr FieldLayout kType54Fields[] = {
    rightText("text at 2", 2, 6),   code("code at 8", 8, "IRONUSBD"), leftText("text at 9", 9, 4),
    rightText("text at 13", 13, 7), rightText("text at 20", 20, 7),   leftText("text at 27", 27, 9),
};
constexpr FieldLayout kType55Fields[] = {
    rightText("text at 2", 2, 6),
    code("code at 8", 8, "IRONUSB"),
    rightText("text at 13", 13, 6),
};
constexpr FieldLayout kType55GroupFields[] = {
    ledBy(leftText("text at 0", 0, 4), ""),
    leftText("text at 4", 4, 4),
    leftText("text at 8", 8, 8),
};
constexpr FieldLayout kType56Fields[] = {
    rightText("text at 2", 2, 6),
    code("code at 8", 8, "IRONUS"),
    code("code at 9", 9, "LP"),
    leftText("text at 10", 10, 4),
};
constexpr FieldLayout kType56EntryFields[] = {
    ledBy(rightText("text at 0", 0, 6), ""),
    leftText("text at 6", 6, 16),
    leftText("text at 22", 22, 5),
    leftText("text at 27", 27, 3),
};
// The entry text width w of a type 78 record.
constexpr FieldLayout kType78Width = number("entry width", 16, 3);
// The width field is copied into the table and is also what widthField points at in the layout.
// Both come from one constant, so they cannot disagree about columns 16-18.
constexpr FieldLayout kType78Fields[] = {
    enumeratedDigit("digit at 2", 2), enumeratedDigit("digit at 3", 3, "1", 1, 2),
    leftText("text at 4", 4, 4),      leftText("text at 8", 8, 3),
    number("number", 11, 5),          kType78Width,
};
// An entry: a text of the record's entry width w, then a number of 5.
constexpr FieldLayout kType78EntryFields[] = {
    ledBy(ofVariableWidth(leftText("text", 0, 0)), ""),
    afterVariableWidth(number("number", 0, 5)),
};
constexpr FieldLayout kType96Fields[] = {
    leftText("text at 2", 2, 7),
    leftText("text at 12", 12, 8),
    code("code at 28", 28, "YNA "),
    tail("tail", 50),
};
// The text runs over the width w held at 20-22; the tail follows it.
constexpr FieldLayout kType97Width = number("width", 20, 3);
// With a width of 11 the text covers 23-33 and the tail starts at 34; with a width of 0 the text
// is empty and the tail starts at 23.
constexpr FieldLayout kType97Fields[] = {
    optionalNumber("number", 2, 3),
    code("code at 5", 5, "YNA "),
    kType97Width,
    ofVariableWidth(rightText("text", 23, 0)),
    afterVariableWidth(tail("tail", 23)),
};
constexpr FieldLayout kType98Fields[] = {number("number", 2, 5)};
constexpr FieldLayout kType99Fields[] = {number("number", 2, 10)};

// What blank records of a few kinds start with.
constexpr FieldDefault kClassificationBlank[] = {{"security class", '0'}};
// The defaults name their fields by text, so a field renamed in its table must be renamed here
// too. A width of 11 gives a blank type 78 record entries of 11 + 5 = 16 columns.
constexpr FieldDefault kType78Blank[] = {{"digit at 2", 1}, {"digit at 3", 1}, {"entry width", 11}};
constexpr FieldDefault kType97Blank[] = {{"width", 11}};
constexpr FieldDefault kSectionBlank[] = {{"section kind", 1}};

constexpr RecordLayout kClassificationLayout =
    startingWith(kind("classification", 3, 25, kClassificationFields), kClassificationBlank);

// A lambda called on the spot lets a constant be built in steps, needed here because no modifier
// sets blankPrefix. The length of 76 is where the last field ends: 16 + 60.
constexpr RecordLayout kDescriptionLayout = [] {
    RecordLayout layout =
        blankAs(kind("description", 5, 76, kDescriptionFields), BlankShape::SourceLength);
    layout.blankPrefix = 76;
    return layout;
}();

constexpr RecordLayout kType10Layout = kind("type 10", 10, 85, kType10Fields);

constexpr RecordLayout kType19Layout =
    withEntries(kind("type 19 feature list", 19, 0, kMachineFields19), 17, 13, "feature",
                kFeatureWithCharacter);

constexpr RecordLayout kType38Layout = withEntries(
    kind("type 38 feature list", 38, 0, kType38Fields), 35, 13, "feature", kType38EntryFields);

constexpr RecordLayout kType47Layout =
    alsoTaking(withEntries(kind("type 47 feature list", 47, 0, kType47Fields), 14, 12, "feature",
                           kProductEntryFields),
               48, 49);

constexpr RecordLayout kType50Layout = withEntries(
    kind("type 50 feature list", 50, 0, kType50Fields), 10, 13, "feature", kFeatureWithCharacter);

constexpr RecordLayout kType54Layout =
    accepting(kind("type 54", 54, 111, kType54Fields), Acceptance::ExactLength);

// Four groups of 16 columns from 19: the exact length holds exactly four.
constexpr RecordLayout kType55Layout = [] {
    RecordLayout layout =
        withEntries(kind("type 55", 55, 83, kType55Fields), 19, 16, "group", kType55GroupFields);
    // Replaces the WholeEntries that withEntries has just set. As 19 + 4 * 16 = 83 is the only
    // length accepted, the number of groups cannot vary.
    layout.blankShape = BlankShape::Fixed;
    layout.acceptance = Acceptance::ExactLength;
    return layout;
}();

constexpr RecordLayout kType56Layout =
    withEntries(kind("type 56", 56, 0, kType56Fields), 14, 30, "entry", kType56EntryFields);

constexpr RecordLayout kType59Layout = kind("type 59", 59, 49);

// The entry length of 5 counts only the number; the record's width is added for the text in front
// of it. At width 11 the number takes columns 11-15 of each entry.
constexpr RecordLayout kType78Layout = [] {
    RecordLayout layout =
        withEntries(kind("type 78", 78, 0, kType78Fields), 19, 5, "entry", kType78EntryFields);
    layout.widthField = &kType78Width;
    return startingWith(layout, kType78Blank);
}();

constexpr RecordLayout kType96Layout = kind("type 96", 96, 110, kType96Fields);

// The length of 34 and the blank width of 11 belong together: the text starts at 23, and 23 + 11 =
// 34. Changing one calls for changing the other.
constexpr RecordLayout kType97Layout = [] {
    RecordLayout layout = blankAs(kind("type 97", 97, 34, kType97Fields), BlankShape::AtLeast);
    layout.widthField = &kType97Width;
    return startingWith(layout, kType97Blank);
}();

// The code takes columns 0-1 and the number 2-6, so seven characters hold both and nothing else.
constexpr RecordLayout kType98Layout =
    accepting(kind("type 98", 98, 7, kType98Fields), Acceptance::ExactLength);

constexpr RecordLayout kType99Layout =
    accepting(kind("type 99", 99, 12, kType99Fields), Acceptance::ExactLength);

}  // namespace

// CutOrFill brings a header of another length to 311 characters, while a section keeps its short
// length. This constant and the five after it get external linkage from their extern declarations
// in the header; without those, constexpr would make them local to one file.
constexpr RecordLayout kHeaderLayout =
    accepting(kind("header", 0, 311, kHeaderFields), Acceptance::CutOrFill);

constexpr RecordLayout kSectionLayout =
    startingWith(kind("section", 1, 85, kSectionFields), kSectionBlank);

constexpr RecordLayout kTextLayout = [] {
    RecordLayout layout = blankAs(kind("text", 6, 0, kTextFields), BlankShape::SourceLength);
    layout.blankPrefix = 13;
    return layout;
}();

constexpr RecordLayout kSystemLayout = kind("system", 7, 85, kSystemFields);

constexpr RecordLayout kProductLayout = alsoTaking(
    withEntries(kind("product", 8, 0, kProductFields), 15, 12, "feature", kProductEntryFields), 25,
    26);

constexpr RecordLayout kType95Layout =
    blankAs(kind("type 95", 95, 186, kType95Fields), BlankShape::AtLeast);

namespace {

// The order is the search order of layoutOfType, so if two layouts took the same code the earlier
// one would win. It is also the order in which callers of allLayouts see the kinds.
const RecordLayout* const kAllLayouts[] = {
    &kHeaderLayout, &kSectionLayout, &kClassificationLayout, &kDescriptionLayout, &kTextLayout,
    &kSystemLayout, &kProductLayout, &kType10Layout,         &kType19Layout,      &kType38Layout,
    &kType47Layout, &kType50Layout,  &kType54Layout,         &kType55Layout,      &kType56Layout,
    &kType59Layout, &kType78Layout,  &kType95Layout,         &kType96Layout,      &kType97Layout,
    &kType98Layout, &kType99Layout,
};

}  // namespace

const RecordLayout* layoutOfType(int typeCode) {
    for (const RecordLayout* layout : kAllLayouts) {
        if (layout->accepts(typeCode)) return layout;
    }
    // A code that no layout accepts gives a null pointer, so a caller with an unchecked code must
    // test the result. A pointer that is found refers to a constant and is never to be freed.
    return nullptr;
}

const RecordLayout* const* allLayouts(std::size_t& count) {
    // The size is taken here, where the array type is still known; the returned pointer carries no
    // count, so callers need both.
    count = sizeof kAllLayouts / sizeof kAllLayouts[0];
    return kAllLayouts;
}

}  // namespace rovezizi
