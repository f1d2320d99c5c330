#ifndef ROVEZIZI_XQR_CATALOGUELOCATION_H
#define ROVEZIZI_XQR_CATALOGUELOCATION_H

#include <string>

namespace rovezizi::xqr {

// The environment variable that names the price catalogue file.
inline constexpr const char* kCatalogueVariable = "HWMA_XQR_PRICES";

// The catalogue file's name when the variable does not name one.
inline constexpr const char* kDefaultCatalogueName = "prices.csv";

// Which price catalogue the pricing library answers from: `variableValue`
// (the variable's value, null when it is not set) when it is not empty;
// otherwise the file kDefaultCatalogueName in the folder of `libraryFile`,
// the library's own full file name (its folder ends at the last "/" or "\").
// Gives an empty name when neither tells a file.
std::string catalogueFileName(const char* variableValue, const std::string& libraryFile);

}  // namespace rovezizi::xqr

#endif
