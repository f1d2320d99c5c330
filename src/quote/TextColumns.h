#ifndef ROVEZIZI_QUOTE_TEXTCOLUMNS_H
#define ROVEZIZI_QUOTE_TEXTCOLUMNS_H

#include <cstddef>
#include <string_view>

#include "quote/QuoteLines.h"

namespace rovezizi {

// How the columns of a text quote are counted: a byte a column in a
// single-byte quote, a character a column in a UTF-8 quote, so that what is
// written lines up on screen and paper in both.
enum class ColumnCount { bytes, utf8Characters };

// The count for a quote made of the line lists given to `add`: characters
// when every line is valid UTF-8 and at least one holds a multibyte
// sequence, bytes otherwise. Reads the lines only.
class ColumnCountCheck {
public:
    void add(const QuoteLines& lines);
    ColumnCount count() const;

private:
    bool valid_ = true;
    bool multibyte_ = false;
};

// The count for a quote made of `lines` alone (ColumnCountCheck).
ColumnCount columnCountOf(const QuoteLines& lines);

// The number of columns `text` takes. In UTF-8 every byte that does not
// continue a sequence starts a column.
std::size_t columnsOf(std::string_view text, ColumnCount count);

// The 1-based column at which the byte at `offset` of `line` stands.
std::size_t columnAt(std::string_view line, std::size_t offset, ColumnCount count);

}  // namespace rovezizi

#endif
