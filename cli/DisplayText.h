#ifndef ROVEZIZI_CLI_DISPLAYTEXT_H
#define ROVEZIZI_CLI_DISPLAYTEXT_H

#include <cstddef>
#include <string>

namespace rovezizi {

// `text` in double quotes, readable on any terminal: a quote and a backslash
// get a backslash before them, tab, carriage return and line feed are written
// \t, \r and \n, and every other byte below 32 or above 126 (a zero byte
// included) as \xNN. Nothing is dropped, so two different texts never look
// the same.
std::string quotedText(const std::string& text);

// `c` in single quotes, escaped as quotedText does.
std::string quotedCharacter(char c);

// The columns of a field for people: "140-141", "61" for a width of 1, and
// "142-" for a field that runs to the end of the record (a width of 0).
std::string columnRange(std::size_t column, std::size_t width);

}  // namespace rovezizi

#endif
