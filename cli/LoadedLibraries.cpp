/*
 * Describes for display which ROVEZIZI library and which pricing library are in use. Both
 * descriptions start from the file of the loaded ROVEZIZI library, and the second loads the
 * pricing library with that file as the starting point.
 */
#include "LoadedLibraries.h"

#include <string>

#include "platform/LibraryVersion.h"
#include "pricing/PriceService.h"

namespace rovezizi {
namespace {

// The file of the ROVEZIZI library: the module that holds one of its exports.
std::string fileOfRovezizi(LibraryHandle rovezizi) {
    std::string file = libraryFileOf(rovezizi);
    if (!file.empty()) return file;
    // When the handle gives no file name, the address of an exported function leads to the module
    // that contains it. An empty string means that both ways failed.
    void* anExport = findSymbol(rovezizi, "containsHWMA_Data");
    return anExport == nullptr ? std::string() : modulePathOf(anExport);
}

}  // namespace

std::string describeRovezizi(LibraryHandle rovezizi) {
    const std::string file = fileOfRovezizi(rovezizi);
    const std::string version = libraryVersionOf(file);
    return "ROVEZIZI library: " + (file.empty() ? std::string("(file not known)") : file) + ", " +
           (version.empty() ? std::string("version unknown") : "version " + version);
}

std::string describePricingLibrary(LibraryHandle rovezizi) {
    const LibraryHandle pricing = loadLibraryFor(kPriceLibraryName, fileOfRovezizi(rovezizi));
    if (pricing == nullptr) {
        std::string reason = "error " + std::to_string(lastLibraryError());
        const std::string message = loaderMessage();
        if (!message.empty()) reason += ": " + message;
        return "pricing library: not found (" + reason + ")";
    }
    const std::string file = libraryFileOf(pricing);
    return "pricing library: " + (file.empty() ? std::string("(file not known)") : file);
}

}  // namespace rovezizi
