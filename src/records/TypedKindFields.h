#ifndef ROVEZIZI_RECORDS_TYPEDKINDFIELDS_H
#define ROVEZIZI_RECORDS_TYPEDKINDFIELDS_H

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "records/FieldMakers.h"
#include "records/RecordLayout.h"

namespace rovezizi {

// The fields of the kinds the jobs read, in column order: the one place
// where their columns are stated (RecordLayouts.cpp builds the kinds from
// them). They stand in a header so that the typed records reach each field
// through fieldIn at compile time. They are written with the makers, in
// their namespace.
namespace field_makers {

inline constexpr FieldLayout kHeaderFields[] = {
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
inline constexpr FieldLayout kSectionFields[] = {
    readByJobs(digit("section kind", 2, "123", 1, 4, "0123456789")),
    rawText("section text", 3, 40),
};
inline constexpr FieldLayout kTextFields[] = {
    filledWith(number("record length", 2, 4), '0'),
    leftText("text at 6", 6, 3),
    readByJobs(leftText("tag", 9, 3)),
    readByJobs(rawTail("text", 12)),
};
inline constexpr FieldLayout kSystemFields[] = {
    optionalNumber("number", 2, 3),
    readByJobs(leftText("description", 5, 40)),
    leftText("machine type", 53, 4),
    rightText("model", 57, 3),
    readByJobs(leftText("type and model", 53, 7)),
    leftText("text at 60", 60, 9),
};
inline constexpr FieldLayout kProductFields[] = {
    readByJobs(leftText("machine type", 2, 4)),
    readByJobs(leftText("model", 7, 3)),
    number("number", 10, 5),
};
inline constexpr FieldLayout kProductEntryFields[] = {
    ledBy(leftText("feature code", 0, 7), ""),
    ledBy(number("quantity", 7, 5), " x "),
};
inline constexpr FieldLayout kType95Fields[] = {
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

}  // namespace field_makers

using field_makers::kHeaderFields;
using field_makers::kProductEntryFields;
using field_makers::kProductFields;
using field_makers::kSectionFields;
using field_makers::kSystemFields;
using field_makers::kTextFields;
using field_makers::kType95Fields;

// The field called `name` of `fields`, found while compiling: a name the
// table lacks does not compile (the throw is never reached at run time,
// since every use is a constant expression).
template <std::size_t N>
constexpr const FieldLayout& fieldIn(const FieldLayout (&fields)[N], std::string_view name) {
    for (const FieldLayout& field : fields) {
        if (name == field.name) return field;
    }
    throw std::logic_error("no such field");
}

}  // namespace rovezizi

#endif
