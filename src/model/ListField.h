#ifndef ROVEZIZI_MODEL_LISTFIELD_H
#define ROVEZIZI_MODEL_LISTFIELD_H

#include <cstddef>
#include <string>
#include <string_view>

namespace rovezizi {

// A value as it is written into a ";"-separated product or feature text, so
// that reading the text again (findValue, QuotedList) gives the value back
// exactly and the fields and items after it stay what they are: inside
// double quotes, each double quote of it written twice, when it holds ";",
// "^", "=", "|", a double quote or white space other than the blank, or
// starts or ends with a blank or a tab; unchanged otherwise.
std::string listField(std::string_view value);

// Appends listField(value) to `text`.
void appendListField(std::string& text, std::string_view value);

// True when listField(value) puts `value` inside double quotes.
bool isQuotedInList(std::string_view value);

// Writes listField(value) at `at`, which has room for its characters (at
// most twice the value's and two), and gives the position after it.
char* putListField(char* at, std::string_view value);

}  // namespace rovezizi

#endif
