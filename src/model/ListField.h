#ifndef ROVEZIZI_MODEL_LISTFIELD_H
#define ROVEZIZI_MODEL_LISTFIELD_H

#include <string>
#include <string_view>

namespace rovezizi {

// A value as it is written into a ";"-separated product or feature text:
// inside double quotes when it holds a ";" or a "^" (the item delimiter), so
// that splitting the text again gives the value back as one field and the
// items after it stay items; unchanged otherwise.
std::string listField(std::string_view value);

// Appends listField(value) to `text`.
void appendListField(std::string& text, std::string_view value);

// True when listField(value) puts `value` inside double quotes.
bool isQuotedInList(std::string_view value);

}  // namespace rovezizi

#endif
