/*
 * Lays out a heading and rows of text cells as aligned columns for plain terminal output. The
 * constructor and add bring each row to the heading's length, and write relies on that when it
 * indexes widths and alignment by column.
 */
#include "TextTable.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace rovezizi {
namespace {

// Characters of a UTF-8 text: the bytes that start one.
std::size_t widthOf(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // Continuation bytes have the form 10xxxxxx and are not counted: C3 A9 is two bytes but
        // one character.
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

}  // namespace

TextTable::TextTable(std::vector<std::string> heading, std::vector<bool> rightAligned)
    : heading_(std::move(heading)), right_(std::move(rightAligned)) {
    right_.resize(heading_.size(), false);
}

void TextTable::add(std::vector<std::string> row) {
    // This also drops cells beyond the heading's last column.
    row.resize(heading_.size());
    rows_.push_back(std::move(row));
}

void TextTable::write(std::ostream& out, const std::string& indent) const {
    std::vector<std::size_t> widths(heading_.size());
    for (std::size_t c = 0; c < heading_.size(); ++c) widths[c] = widthOf(heading_[c]);
    for (const auto& row : rows_) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], widthOf(row[c]));
        }
    }
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string text = indent;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // The subtraction cannot wrap, because widths holds the maximum over these same cells:
            // a 3-character cell in a column of 7 gets 4 blanks.
            const std::string pad(widths[c] - widthOf(cells[c]), ' ');
            const bool last = c + 1 == cells.size();
            if (right_[c]) {
                text += pad + cells[c];
            } else {
                text += cells[c];
                if (!last) text += pad;
            }
            if (!last) text += "  ";
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        out << text << '\n';
    };
    line(heading_);
    for (const auto& row : rows_) line(row);
}

}  // namespace rovezizi
