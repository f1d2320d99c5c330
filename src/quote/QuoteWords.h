#ifndef ROVEZIZI_QUOTE_QUOTEWORDS_H
#define ROVEZIZI_QUOTE_QUOTEWORDS_H

#include <cstddef>
#include <string_view>

namespace rovezizi {

// The words of a text quote line: the runs of characters between white space
// (blank, tab, carriage return, line feed, vertical tab, form feed), numbered
// from 1. Every other byte, NUL and bytes above 127 included, belongs to a
// word. The views returned point into the line passed in and live as long as
// it does; none of these functions copies or changes the line.

// True for the six characters that separate words.
inline bool isWordSpace(char c) {
    // Tab, line feed, vertical tab, form feed and carriage return are 9 to 13.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The number of words in `line`.
std::size_t wordCount(std::string_view line);

// Word `n` (1-based) of `line`; an empty view when the line has fewer words
// (or `n` is 0). A word that exists is never empty.
std::string_view wordAt(std::string_view line, std::size_t n);

// Word `n` counted from the end of `line` (1 = the last word); an empty view
// when the line has fewer words (or `n` is 0).
std::string_view wordFromEnd(std::string_view line, std::size_t n);

// True when `line` has a word `n` and it equals `text` exactly (byte for
// byte, case-sensitive). An empty `text` never matches.
bool wordIs(std::string_view line, std::size_t n, std::string_view text);

}  // namespace rovezizi

#endif
