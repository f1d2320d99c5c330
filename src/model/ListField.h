#ifndef ROVEZIZI_MODEL_LISTFIELD_H
#define ROVEZIZI_MODEL_LISTFIELD_H

#include <string>

namespace rovezizi {

// A value as it is written into a ";"-separated product or feature text:
// inside double quotes when it holds a ";" or a "^" (the item delimiter), so
// that splitting the text again gives the value back as one field and the
// items after it stay items; unchanged otherwise.
std::string listField(const std::string& value);

// Appends listField(value) to `text`.
void appendListField(std::string& text, const std::string& value);

}  // namespace rovezizi

#endif
