/*
 * Opens shared libraries and looks up their symbols through the dl functions. A failed load or
 * lookup stores errno in one variable for the whole process, which lastLibraryError() hands out; a
 * success leaves the old number there, so it is worth reading only right after a null result.
 */
#include "platform/DynamicLibrary.h"

#include <dlfcn.h>

#include <cerrno>
#include <string>

namespace rovezizi {
namespace {
unsigned long lastError = 0;
}

LibraryHandle loadLibrary(const char* name) {
    std::string file(name);
    const std::size_t slash = file.rfind('/');
    const std::string lastComponent = slash == std::string::npos ? file : file.substr(slash + 1);
    // Only the last component decides: "v1.2/price" becomes "v1.2/price.so", while "libx.so.1"
    // stays as it is.
    if (lastComponent.find('.') == std::string::npos) file += ".so";
    errno = 0;
    LibraryHandle handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) lastError = static_cast<unsigned long>(errno);
    return handle;
}

void* findSymbol(LibraryHandle library, const char* name) {
    errno = 0;
    void* address = library == nullptr ? nullptr : dlsym(library, name);
    if (address == nullptr) lastError = static_cast<unsigned long>(errno);
    return address;
}

unsigned long lastLibraryError() {
    return lastError;
}

std::string loaderMessage() {
    // dlerror() also clears the message, so asking twice gives an empty text the second time.
    const char* message = dlerror();
    return message == nullptr ? std::string() : std::string(message);
}

std::string modulePathOf(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return std::string();
    return info.dli_fname;
}

}  // namespace rovezizi
