#include "model/ListField.h"

namespace rovezizi {

std::string listField(const std::string& value) {
    std::string field;
    appendListField(field, value);
    return field;
}

void appendListField(std::string& text, const std::string& value) {
    const bool quoted = value.find_first_of(";^") != std::string::npos;
    if (quoted) text += '"';
    text += value;
    if (quoted) text += '"';
}

}  // namespace rovezizi
