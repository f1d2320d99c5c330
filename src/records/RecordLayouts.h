#ifndef ROVEZIZI_RECORDS_RECORDLAYOUTS_H
#define ROVEZIZI_RECORDS_RECORDLAYOUTS_H

#include "records/RecordLayout.h"

namespace rovezizi {

// The fields of the kinds that the jobs read, named so that their typed
// records reach them without a lookup. Every other field of every kind is in
// the tables of RecordLayouts.cpp; each column is written here or there,
// once.

namespace headerFields {
inline constexpr FieldLayout number = fields::number("number", 2, 2);
inline constexpr FieldLayout firstDate = fields::date("first date", 4);
inline constexpr FieldLayout pbCode = fields::readByJobs(fields::leftText("PB code", 12, 8));
inline constexpr FieldLayout textAt20 = fields::leftText("text at 20", 20, 12);
inline constexpr FieldLayout textAt32 = fields::leftText("text at 32", 32, 2);
inline constexpr FieldLayout textAt34 = fields::leftText("text at 34", 34, 3);
inline constexpr FieldLayout digitAt38 = fields::digit("digit at 38", 38, "12", 1, 0, "0123456789");
inline constexpr FieldLayout codeAt39 = fields::code("code at 39", 39, " 012");
inline constexpr FieldLayout digitAt40 =
    fields::digit("digit at 40", 40, " 12", 0, 3, " 123456789");
inline constexpr FieldLayout headerText = fields::leftText("header text", 41, 40);
inline constexpr FieldLayout digitAt92 =
    fields::digit("digit at 92", 92, "1234", 1, 0, " 123456789");
inline constexpr FieldLayout secondDate = fields::date("second date", 93);
inline constexpr FieldLayout textAt123 = fields::leftText("text at 123", 123, 9);
inline constexpr FieldLayout textAt132 = fields::leftText("text at 132", 132, 8);
inline constexpr FieldLayout country = fields::readByJobs(fields::leftText("country", 140, 2));
// Read as three columns, written as two.
inline constexpr FieldLayout language =
    fields::readByJobs(fields::writtenOver(fields::leftText("language", 142, 3), 2));
inline constexpr FieldLayout codeAt165 = fields::code("code at 165", 165, " 0");
inline constexpr FieldLayout codeAt166 = fields::code("code at 166", 166, " 0");
}  // namespace headerFields

namespace sectionFields {
inline constexpr FieldLayout kind =
    fields::readByJobs(fields::digit("section kind", 2, "123", 1, 4, "0123456789"));
inline constexpr FieldLayout text = fields::rawText("section text", 3, 40);
}  // namespace sectionFields

namespace textFields {
inline constexpr FieldLayout recordLength =
    fields::filledWith(fields::number("record length", 2, 4), '0');
inline constexpr FieldLayout textAt6 = fields::leftText("text at 6", 6, 3);
inline constexpr FieldLayout tag = fields::readByJobs(fields::leftText("tag", 9, 3));
inline constexpr FieldLayout content = fields::readByJobs(fields::rawTail("text", 12));
}  // namespace textFields

namespace systemFields {
inline constexpr FieldLayout number = fields::optionalNumber("number", 2, 3);
inline constexpr FieldLayout description =
    fields::readByJobs(fields::leftText("description", 5, 40));
inline constexpr FieldLayout machineType = fields::leftText("machine type", 53, 4);
inline constexpr FieldLayout model = fields::rightText("model", 57, 3);
inline constexpr FieldLayout typeAndModel =
    fields::readByJobs(fields::leftText("type and model", 53, 7));
inline constexpr FieldLayout textAt60 = fields::leftText("text at 60", 60, 9);
}  // namespace systemFields

namespace productFields {
inline constexpr FieldLayout machineType =
    fields::readByJobs(fields::leftText("machine type", 2, 4));
inline constexpr FieldLayout model = fields::readByJobs(fields::leftText("model", 7, 3));
inline constexpr FieldLayout number = fields::number("number", 10, 5);
// Entry fields, from the start of each entry.
inline constexpr FieldLayout featureCode =
    fields::ledBy(fields::leftText("feature code", 0, 7), "");
inline constexpr FieldLayout quantity = fields::ledBy(fields::number("quantity", 7, 5), " x ");
}  // namespace productFields

namespace type95Fields {
inline constexpr FieldLayout machineType = fields::leftText("machine type", 2, 4);
inline constexpr FieldLayout model = fields::leftText("model", 6, 3);
inline constexpr FieldLayout identifier = fields::leftText("identifier", 19, 9);
inline constexpr FieldLayout secondIdentifier = fields::leftText("second identifier", 28, 9);
inline constexpr FieldLayout textAt37 = fields::leftText("text at 37", 37, 9);
inline constexpr FieldLayout codeAt48 = fields::code("code at 48", 48, "YNAU ");
inline constexpr FieldLayout codeAt49 = fields::code("code at 49", 49, "ST ");
inline constexpr FieldLayout textAt50 = fields::leftText("text at 50", 50, 4);
inline constexpr FieldLayout textAt54 = fields::leftText("text at 54", 54, 7);
inline constexpr FieldLayout column61 = fields::readByJobs(fields::code("column 61", 61, " 012"));
inline constexpr FieldLayout textAt62 = fields::leftText("text at 62", 62, 4);
inline constexpr FieldLayout textAt66 = fields::leftText("text at 66", 66, 9);
inline constexpr FieldLayout textAt75 = fields::leftText("text at 75", 75, 7);
inline constexpr FieldLayout dateAt82 = fields::date("date at 82", 82);
inline constexpr FieldLayout dateAt90 = fields::date("date at 90", 90);
inline constexpr FieldLayout codeAt98 = fields::code("code at 98", 98, "IUOS ");
inline constexpr FieldLayout textAt99 = fields::leftText("text at 99", 99, 2);
inline constexpr FieldLayout numberAt102 = fields::optionalNumber("number at 102", 102, 3);
inline constexpr FieldLayout codeAt105 = fields::code("code at 105", 105, " ABCIM");
inline constexpr FieldLayout textAt123 = fields::rightText("text at 123", 123, 3);
inline constexpr FieldLayout textAt126 = fields::rightText("text at 126", 126, 3);
inline constexpr FieldLayout textAt129 = fields::leftText("text at 129", 129, 4);
inline constexpr FieldLayout textAt133 = fields::leftText("text at 133", 133, 3);
inline constexpr FieldLayout tail = fields::tail("tail", 142);
}  // namespace type95Fields

// The kinds the jobs read.
extern const RecordLayout kHeaderLayout;
extern const RecordLayout kSectionLayout;
extern const RecordLayout kTextLayout;
extern const RecordLayout kSystemLayout;
extern const RecordLayout kProductLayout;
extern const RecordLayout kType95Layout;

}  // namespace rovezizi

#endif
