// The format notes (docs/formats.md) document every record kind exactly as
// the layout tables lay it out: one table per kind, a row per field with its
// columns, name and family, in the tables' order. A field added to a table
// and not to the notes (or the other way round) fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "records/RecordLayout.h"

namespace rovezizi {
namespace {

struct Row {
    std::string columns;
    std::string field;
    std::string family;
    bool operator==(const Row& other) const {
        return columns == other.columns && field == other.field && family == other.family;
    }
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << "| " << row.columns << " | " << row.field << " | " << row.family << " |";
}

// One kind as the notes describe it: the paragraph that opens it and the
// rows of its table.
struct DocumentedKind {
    std::string paragraph;
    std::vector<Row> rows;
};

std::string formatsPath() {
    // This file lies in src/records/ of the source tree.
    const std::string here = __FILE__;
    return here.substr(0, here.find_last_of("/\\")) + "/../../docs/formats.md";
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line.substr(1));
    std::string cell;
    while (std::getline(in, cell, '|')) cells.push_back(trimmed(cell));
    return cells;
}

// The kinds of the notes by type code: a bold opening naming "type NN"
// (the first code of a kind that takes several) starts a kind; the rows of
// the table after it whose first header cell is "columns" are its fields.
// Rows without a field name (unused columns) are left out.
std::map<int, DocumentedKind> documentedKinds(std::istream& in) {
    static const std::regex kOpening(R"(^\*\*([^*]*)\*\*)");
    static const std::regex kTypeCode(R"([Tt]ypes? (\d\d))");
    std::map<int, DocumentedKind> kinds;
    DocumentedKind* current = nullptr;
    bool inParagraph = false;
    bool inFieldTable = false;
    std::string line;
    while (std::getline(in, line)) {
        std::smatch opening;
        std::smatch code;
        if (std::regex_search(line, opening, kOpening)) {
            const std::string bold = opening[1];
            current = nullptr;
            if (std::regex_search(bold, code, kTypeCode)) {
                current = &kinds[std::stoi(code[1])];
                current->paragraph.clear();
                inParagraph = true;
            }
            inFieldTable = false;
        }
        if (current == nullptr) continue;
        if (line.empty()) {
            inParagraph = false;
            inFieldTable = false;
            continue;
        }
        if (inParagraph) current->paragraph += line + " ";
        if (line[0] != '|') continue;
        const std::vector<std::string> cells = cellsOf(line);
        if (cells.size() < 3) continue;
        if (cells[0] == "columns") {
            inFieldTable = true;
        } else if (inFieldTable && cells[0].find("---") == std::string::npos && !cells[1].empty()) {
            current->rows.push_back(Row{cells[0], cells[1], cells[2]});
        }
    }
    return kinds;
}

// The columns of a field as the notes write them: "2-3", "61", "142-",
// "+0-6" inside an entry, and with the record's own width w where the field
// depends on it.
std::string columnsOf(const FieldLayout& field, bool inEntry) {
    std::string first = (inEntry ? "+" : "") + std::to_string(field.column);
    if (field.variableWidth) {
        return inEntry ? first + "-(w-1)" : first + "-(" + std::to_string(field.column - 1) + "+w)";
    }
    if (field.afterVariableWidth) {
        if (runsToEnd(field.family)) return "(" + std::to_string(field.column) + "+w)-";
        return "+w-(w+" + std::to_string(field.width - 1) + ")";
    }
    if (runsToEnd(field.family)) return first + "-";
    if (field.width == 1) return first;
    return first + "-" + std::to_string(field.column + field.width - 1);
}

std::vector<Row> rowsOf(const RecordLayout& layout) {
    std::vector<Row> rows;
    for (const FieldLayout& field : layout) {
        rows.push_back(Row{columnsOf(field, false), field.name, familyName(field.family)});
    }
    for (std::size_t i = 0; i < layout.entries.fieldCount; ++i) {
        const FieldLayout& field = layout.entries.fields[i];
        rows.push_back(Row{columnsOf(field, true), field.name, familyName(field.family)});
    }
    return rows;
}

TEST(RecordLayouts, TheFormatNotesDocumentEveryKindAsItsTableLaysItOut) {
    std::ifstream in(formatsPath());
    ASSERT_TRUE(in) << formatsPath();
    const std::map<int, DocumentedKind> documented = documentedKinds(in);

    std::size_t count = 0;
    const RecordLayout* const* layouts = allLayouts(count);
    std::size_t found = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const RecordLayout& layout = *layouts[k];
        SCOPED_TRACE(layout.kind);
        const auto kind = documented.find(layout.typeCode);
        if (kind == documented.end()) {
            ADD_FAILURE() << "no paragraph for type " << layout.typeCode;
            continue;
        }
        ++found;
        EXPECT_EQ(kind->second.rows, rowsOf(layout));
        // The opening states the kind's length, or its header and entries.
        const std::string& paragraph = kind->second.paragraph;
        if (layout.length != 0) {
            EXPECT_NE(paragraph.find(std::to_string(layout.length)), std::string::npos)
                << paragraph;
        }
        if (layout.entries.entryLength != 0) {
            EXPECT_NE(paragraph.find("header of " + std::to_string(layout.entries.headerLength)),
                      std::string::npos)
                << paragraph;
            EXPECT_NE(paragraph.find("of " + std::to_string(layout.entries.entryLength)),
                      std::string::npos)
                << paragraph;
        }
    }
    EXPECT_EQ(documented.size(), found) << "the notes describe a kind the tables do not have";
}

}  // namespace
}  // namespace rovezizi
