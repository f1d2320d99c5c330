#include "platform/DynamicLibrary.h"

#include <windows.h>

#include <cstdlib>
#include <string>

namespace rovezizi {
namespace {

// The colon counts too, so a drive-relative name such as "C:x.dll" is not searched for.
bool hasDirectory(const std::string& name) {
    return name.find_first_of("\\/:") != std::string::npos;
}

// True for "C:\tools" and "\\server\share"; false for "C:tools" and "\tools", which depend on the
// current folder or drive.
bool isAbsoluteFolder(const std::string& folder) {
    return (folder.size() >= 3 && folder[1] == ':' && (folder[2] == '\\' || folder[2] == '/')) ||
           (folder.size() >= 2 && (folder[0] == '\\' || folder[0] == '/') &&
            (folder[1] == '\\' || folder[1] == '/'));
}

// Stops at three characters so that "C:\" keeps its separator; "C:" alone would mean the current
// folder of that drive.
std::string withoutTrailingSeparators(std::string folder) {
    while (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    return folder;
}

std::string currentFolder() {
    char buffer[MAX_PATH + 1] = {0};
    const DWORD length = GetCurrentDirectoryA(MAX_PATH, buffer);
    if (length == 0 || length > MAX_PATH) return std::string();
    return withoutTrailingSeparators(buffer);
}

// The folders of PATH, tried in order after the application's and the
// system's folders. Relative entries and the current folder are skipped.
HMODULE loadFromPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return nullptr;
    const std::string current = currentFolder();
    std::string list(path);
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(';', start);
        if (end == std::string::npos) end = list.size();
        const std::string folder = withoutTrailingSeparators(list.substr(start, end - start));
        start = end + 1;
        if (!isAbsoluteFolder(folder) || lstrcmpiA(folder.c_str(), current.c_str()) == 0) continue;
        std::string file = folder;
        file.append("\\").append(name);
        if (GetFileAttributesA(file.c_str()) == INVALID_FILE_ATTRIBUTES) continue;
        if (HMODULE module = LoadLibraryA(file.c_str())) return module;
    }
    return nullptr;
}

}  // namespace

LibraryHandle loadLibrary(const char* name) {
    const std::string given(name);
    if (hasDirectory(given)) return LoadLibraryA(name);
    // This flag leaves PATH and the current folder out of the loader's search, hence the separate
    // search below.
    HMODULE module = LoadLibraryExA(name, nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    if (module != nullptr) return module;
    // Saved now because the calls made during the PATH search overwrite it.
    const DWORD firstError = GetLastError();
    std::string file = given;
    // The loader adds ".dll" by itself, but the existence check in loadFromPath needs the exact
    // file name.
    if (file.find('.') == std::string::npos) file += ".dll";
    module = loadFromPath(file);
    // The caller is told why the standard search failed, not why a PATH folder did.
    if (module == nullptr) SetLastError(firstError);
    return module;
}

LibraryHandle loadLibraryFor(const char* name, const std::string& /*requesterFile*/) {
    return loadLibrary(name);
}

void* findSymbol(LibraryHandle library, const char* name) {
    if (library == nullptr) return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

unsigned long lastLibraryError() {
    return GetLastError();
}

std::string loaderMessage() {
    return std::string();
}

std::string modulePathOf(const void* address) {
    HMODULE module = nullptr;
    if (GetModuleHandleExA(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            static_cast<LPCSTR>(address), &module) == 0) {
        return std::string();
    }
    char buffer[MAX_PATH + 1] = {0};
    const DWORD length = GetModuleFileNameA(module, buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::string();
    return std::string(buffer, length);
}

std::string libraryFileOf(LibraryHandle library) {
    if (library == nullptr) return std::string();
    char buffer[MAX_PATH + 1] = {0};
    const DWORD length = GetModuleFileNameA(static_cast<HMODULE>(library), buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::string();
    return std::string(buffer, length);
}

}  // namespace rovezizi
