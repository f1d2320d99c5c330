/*
 * Checks the choice of the catalogue file: a variable that is not empty is taken as it stands,
 * otherwise the name is built from the library's folder.
 */
#include "xqr/CatalogueLocation.h"

#include <gtest/gtest.h>

namespace rovezizi::xqr {
namespace {

TEST(CatalogueLocation, TheVariableWinsOverTheFileBesideTheLibrary) {
    // A library name without a separator tells no folder, so the answer is empty rather than a
    // bare prices.csv.
    struct Case {
        const char* variable;
        const char* library;
        const char* catalogue;
    } cases[] = {
        {"/data/our prices.csv", "/opt/xqr/HWMA_XQR_APIS.so", "/data/our prices.csv"},
        {"", "/opt/xqr/HWMA_XQR_APIS.so", "/opt/xqr/prices.csv"},
        {nullptr, "/opt/xqr/HWMA_XQR_APIS.so", "/opt/xqr/prices.csv"},
        {nullptr, "C:\\Program Files\\XQR\\HWMA_XQR_APIS.dll",
         "C:\\Program Files\\XQR\\prices.csv"},
        {nullptr, "HWMA_XQR_APIS.so", ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(catalogueFileName(c.variable, c.library), c.catalogue) << c.library;
    }
}

}  // namespace
}  // namespace rovezizi::xqr
