#include "platform/DynamicLibrary.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace rovezizi {
namespace {
unsigned long lastError = 0;

std::string folderOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

std::string hostProgramFile() {
    std::array<char, 4096> buffer{};
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return std::string();
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// The folders tried, in order, for a library name that the dynamic loader's
// own search did not find: the host program's folder, the requesting
// module's folder, and the folder ROVEZIZI beside it, where an install keeps
// the stand-in pricing library. Only absolute folders: a relative one would
// name a folder below the current one, among the user's files.
std::vector<std::string> fallbackFolders(const std::string& requesterFile) {
    const std::string requesterFolder = folderOf(requesterFile);
    std::vector<std::string> folders;
    for (const std::string& folder :
         {folderOf(hostProgramFile()), requesterFolder, requesterFolder + "/ROVEZIZI"}) {
        bool known = false;
        for (const std::string& other : folders) known = known || other == folder;
        if (!known && !folder.empty() && folder[0] == '/') folders.push_back(folder);
    }
    return folders;
}

bool isRegularFile(const std::string& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

LibraryHandle open(const std::string& file) {
    errno = 0;
    LibraryHandle handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) lastError = static_cast<unsigned long>(errno);
    return handle;
}

}  // namespace

LibraryHandle loadLibrary(const char* name) {
    return loadLibraryFor(name, modulePathOf(reinterpret_cast<const void*>(&fallbackFolders)));
}

LibraryHandle loadLibraryFor(const char* name, const std::string& requesterFile) {
    std::string file(name);
    const std::size_t slash = file.rfind('/');
    const std::string lastComponent = slash == std::string::npos ? file : file.substr(slash + 1);
    if (lastComponent.find('.') == std::string::npos) file += ".so";
    LibraryHandle handle = open(file);
    if (handle != nullptr || slash != std::string::npos) return handle;
    // Only a file that is there is tried, so that the caller hears why the
    // loader's own search failed unless a library found here failed instead.
    for (const std::string& folder : fallbackFolders(requesterFile)) {
        std::string candidate = folder;
        candidate.append("/").append(file);
        if (!isRegularFile(candidate)) continue;
        handle = open(candidate);
        if (handle != nullptr) return handle;
    }
    return nullptr;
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

std::string libraryFileOf(LibraryHandle library) {
    link_map* map = nullptr;
    if (library == nullptr || dlinfo(library, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr ||
        map->l_name == nullptr || map->l_name[0] == '\0') {
        return std::string();
    }
    std::error_code unknown;
    const std::filesystem::path file = std::filesystem::absolute(map->l_name, unknown);
    return unknown ? std::string(map->l_name) : file.lexically_normal().string();
}

}  // namespace rovezizi
