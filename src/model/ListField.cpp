#include "model/ListField.h"

namespace rovezizi {

std::string listField(std::string_view value) {
    std::string field;
    appendListField(field, value);
    return field;
}

void appendListField(std::string& text, std::string_view value) {
    const bool quoted = value.find_first_of(";^") != std::string_view::npos;
    if (quoted) text += '"';
    text += value;
    if (quoted) text += '"';
}

}  // namespace rovezizi
