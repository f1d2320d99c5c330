#ifndef ROVEZIZI_RECORDS_FIELDMAKERS_H
#define ROVEZIZI_RECORDS_FIELDMAKERS_H

#include <cstddef>

#include "records/RecordLayout.h"

// The makers the layout tables are written with: one per family, and the
// modifiers that the few special fields need. Each gives a FieldLayout at
// compile time; nothing here is a table of its own.
namespace rovezizi::field_makers {

constexpr FieldLayout make(const char* name, std::size_t column, std::size_t width,
                           FieldFamily family) {
    FieldLayout field;
    field.name = name;
    field.column = column;
    field.width = width;
    field.family = family;
    return field;
}
constexpr FieldLayout number(const char* name, std::size_t column, std::size_t width,
                             char fill = ' ') {
    FieldLayout field = make(name, column, width, FieldFamily::Number);
    field.fill = fill;
    return field;
}
constexpr FieldLayout optionalNumber(const char* name, std::size_t column, std::size_t width) {
    return make(name, column, width, FieldFamily::OptionalNumber);
}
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
constexpr FieldLayout tail(const char* name, std::size_t column) {
    return make(name, column, 0, FieldFamily::Tail);
}
constexpr FieldLayout rawTail(const char* name, std::size_t column) {
    return make(name, column, 0, FieldFamily::RawTail);
}
constexpr FieldLayout description(const char* name, std::size_t column, std::size_t width) {
    return make(name, column, width, FieldFamily::Description);
}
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
    FieldLayout field = make(name, column, 1, FieldFamily::EnumeratedDigit);
    field.codes = readMap;
    field.firstValue = firstValue;
    field.otherValue = otherValue;
    return field;
}

constexpr FieldLayout readByJobs(FieldLayout field) {
    field.readByJobs = true;
    return field;
}
constexpr FieldLayout filledWith(FieldLayout field, char fill) {
    field.fill = fill;
    return field;
}
constexpr FieldLayout writtenOver(FieldLayout field, std::size_t width) {
    field.writeWidth = width;
    return field;
}
constexpr FieldLayout ofVariableWidth(FieldLayout field) {
    field.variableWidth = true;
    return field;
}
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

}  // namespace rovezizi::field_makers

#endif
