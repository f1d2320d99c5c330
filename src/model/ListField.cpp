#include "model/ListField.h"

#include <algorithm>

namespace rovezizi {

std::string listField(std::string_view value) {
    std::string field;
    appendListField(field, value);
    return field;
}

void appendListField(std::string& text, std::string_view value) {
    const bool quoted = isQuotedInList(value);
    if (quoted) text += '"';
    text += value;
    if (quoted) text += '"';
}

bool isQuotedInList(std::string_view value) {
    // One pass over the value: find_first_of would search the set of two for
    // every character, and the add job writes some twenty values a product.
    return std::any_of(value.begin(), value.end(), [](char c) { return c == ';' || c == '^'; });
}

}  // namespace rovezizi
