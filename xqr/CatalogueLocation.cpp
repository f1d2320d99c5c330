#include "xqr/CatalogueLocation.h"

namespace rovezizi::xqr {

std::string catalogueFileName(const char* variableValue, const std::string& libraryFile) {
    if (variableValue != nullptr && variableValue[0] != '\0') return variableValue;
    // The library's folder, written with the separator its own name uses.
    const std::size_t separator = libraryFile.find_last_of("/\\");
    if (separator == std::string::npos) return std::string();
    return libraryFile.substr(0, separator + 1) + kDefaultCatalogueName;
}

}  // namespace rovezizi::xqr
