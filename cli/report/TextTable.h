#ifndef ROVEZIZI_CLI_REPORT_TEXTTABLE_H
#define ROVEZIZI_CLI_REPORT_TEXTTABLE_H

#include <ostream>
#include <string>
#include <vector>

namespace rovezizi {

// A table for a terminal: a heading row and rows of cells, written with
// every column as wide as its widest cell (counted in UTF-8 characters), two
// blanks between columns, the columns named in `rightAligned` flush right.
class TextTable {
public:
    TextTable(std::vector<std::string> heading, std::vector<bool> rightAligned);

    // Appends a row; missing cells are empty.
    void add(std::vector<std::string> row);

    bool empty() const { return rows_.empty(); }

    // Writes the heading and the rows, each line indented by `indent`.
    void write(std::ostream& out, const std::string& indent) const;

private:
    std::vector<std::string> heading_;
    std::vector<bool> right_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace rovezizi

#endif
