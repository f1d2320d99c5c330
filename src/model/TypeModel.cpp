/*
 * Looks up defaults by a linear search over a built-in table. The search ends at the first row
 * with an empty key, so that row must stay last and new rows go before it.
 */
#include "model/TypeModel.h"

#include <cstddef>
#include <cstring>

namespace rovezizi {

const TypeModel typeModelTable[] = {
    {"4711-K2B", "L", "5309-M14-0021", 1},
    {"4712-K2B", "L", "5309-M14-0022", 1},
    {"", "", "", 0},
};

namespace {

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(const std::string& text, const char* other) {
    // Checked first so that the loop never reads past the end of `other`; it also turns away a
    // mere prefix such as 4711-K2.
    if (text.size() != std::strlen(other)) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (lowerAscii(text[i]) != lowerAscii(other[i])) return false;
    }
    return true;
}

}  // namespace

const TypeModel* findTypeModel(const std::string& typeModel) {
    for (const TypeModel* row = typeModelTable; row->typeModel[0] != '\0'; ++row) {
        if (equalsIgnoringCase(typeModel, row->typeModel)) return row;
    }
    return nullptr;
}

}  // namespace rovezizi
