#include "model/ListField.h"

namespace rovezizi {

std::string listField(const std::string& value) {
    if (value.find(';') == std::string::npos) return value;
    return "\"" + value + "\"";
}

}  // namespace rovezizi
