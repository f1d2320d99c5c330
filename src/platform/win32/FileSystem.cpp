#include "platform/FileSystem.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace rovezizi {
namespace {

// File names come from the host as single-byte text in the system's code
// page, as the runtime's own file functions take them.
std::wstring wide(const std::string& name) {
    if (name.empty()) return std::wstring();
    const int size =
        MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
    if (size <= 0) return std::wstring();
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), text.data(), size);
    return text;
}

// The handle travels through the system-neutral FileHandle as an integer.
HANDLE handleOf(std::intptr_t native) {
    return reinterpret_cast<HANDLE>(native);  // NOLINT(performance-no-int-to-ptr)
}

// For example "CreateFileW 'a.txt': error 5".
Status failure(const std::string& what, const std::string& name, DWORD error) {
    return Status::failure(what + " '" + name + "': error " + std::to_string(error));
}

Status failure(const std::string& what, DWORD error) {
    return Status::failure(what + ": error " + std::to_string(error));
}

// An invalid name counts as missing as well, since no file can exist under it.
bool isMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           error == ERROR_INVALID_NAME;
}

FileStatus statusOfHandle(HANDLE handle, DWORD attributes) {
    FileStatus status;
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        status.kind = FileKind::other;
        return status;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileInformationByHandle(handle, &info) == 0) {
        status.kind = FileKind::other;
        return status;
    }
    if (attributes == INVALID_FILE_ATTRIBUTES) attributes = info.dwFileAttributes;
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        status.kind = FileKind::symbolicLink;
    } else if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        status.kind = FileKind::directory;
    } else {
        status.kind = FileKind::regular;
    }
    status.id.device = info.dwVolumeSerialNumber;
    status.id.file = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    status.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    status.links = info.nNumberOfLinks;
    FILE_BASIC_INFO times{};
    if (GetFileInformationByHandleEx(handle, FileBasicInfo, &times, sizeof times) != 0) {
        status.modifiedTime = times.LastWriteTime.QuadPart;
        status.changeTime = times.ChangeTime.QuadPart;
    } else {
        status.modifiedTime =
            (static_cast<std::int64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
            info.ftLastWriteTime.dwLowDateTime;
    }
    return status;
}

// The full form of `name`, which ReplaceFileW needs; empty when the system
// cannot tell it.
std::wstring fullName(const std::string& name) {
    const std::wstring relative = wide(name);
    // The measuring call counts the terminating zero, the filling call does not: for "C:\a" they
    // give 5 and 4.
    const DWORD size = GetFullPathNameW(relative.c_str(), 0, nullptr, nullptr);
    if (size == 0) return std::wstring();
    std::vector<wchar_t> buffer(size + 1);
    const DWORD length = GetFullPathNameW(relative.c_str(), static_cast<DWORD>(buffer.size()),
                                          buffer.data(), nullptr);
    // A length that reaches the buffer size means the name grew between the two calls, for
    // instance because the current folder changed; the buffer then holds no usable name.
    if (length == 0 || length >= buffer.size()) return std::wstring();
    return std::wstring(buffer.data(), length);
}

}  // namespace

// The result of this close is lost. Whoever needs to know that closing worked calls close() first.
FileHandle::~FileHandle() {
    if (isOpen()) CloseHandle(handleOf(native_));
}

// The source is marked closed, so exactly one of the two objects closes the handle.
FileHandle::FileHandle(FileHandle&& other) noexcept : native_(other.native_) {
    other.native_ = kClosed;
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    // Without this test, assigning an object to itself would close its handle and then keep the
    // closed value.
    if (this != &other) {
        if (isOpen()) CloseHandle(handleOf(native_));
        native_ = other.native_;
        other.native_ = kClosed;
    }
    return *this;
}

// The handle's operations change the open file (its content, position,
// lock or attributes), not only the handle, so those stay non-const although
// the handle itself is left as it is; the few that Windows does by itself
// stay members, as the POSIX handle needs them.
// NOLINTBEGIN(readability-make-member-function-const,readability-convert-member-functions-to-static)
Status FileHandle::write(const char* data, std::size_t size) {
    while (size > 0) {
        const DWORD chunk = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
        DWORD written = 0;
        if (WriteFile(handleOf(native_), data, chunk, &written, nullptr) == 0) {
            return failure("WriteFile", GetLastError());
        }
        if (written == 0) return Status::failure("WriteFile: no byte taken");
        data += written;
        size -= written;
    }
    return Status();
}

Result<std::size_t> FileHandle::read(char* data, std::size_t size) {
    Result<std::size_t> result;
    const DWORD chunk = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
    DWORD got = 0;
    if (ReadFile(handleOf(native_), data, chunk, &got, nullptr) == 0) {
        result.status = failure("ReadFile", GetLastError());
        return result;
    }
    result.value = got;
    return result;
}

Status FileHandle::flushToDisk() {
    if (FlushFileBuffers(handleOf(native_)) == 0)
        return failure("FlushFileBuffers", GetLastError());
    return Status();
}

Result<bool> FileHandle::tryLock() {
    Result<bool> result;
    // The byte before the last of the 64-bit range: no file reaches it, so
    // the lock never stops a read or a write of the file itself.
    OVERLAPPED where{};
    where.Offset = 0xFFFFFFFEu;
    where.OffsetHigh = 0xFFFFFFFFu;
    if (LockFileEx(handleOf(native_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                   &where) != 0) {
        result.value = true;
        return result;
    }
    const DWORD error = GetLastError();
    // A file system that keeps no locks serialises nothing: the job goes on
    // as if it held the lock.
    if (error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION) {
        result.value = true;
    } else if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
        result.status = failure("LockFileEx", error);
    }
    return result;
}

// Extended attributes are kept by ReplaceFileW itself.
Status FileHandle::copyUserAttributesFrom(const FileHandle& /*source*/) {
    return Status();
}

Status FileHandle::truncate() {
    LARGE_INTEGER start{};
    if ((SetFilePointerEx(handleOf(native_), start, nullptr, FILE_BEGIN) == 0) ||
        (SetEndOfFile(handleOf(native_)) == 0)) {
        return failure("SetEndOfFile", GetLastError());
    }
    return Status();
}

Result<FileStatus> FileHandle::status() const {
    Result<FileStatus> result;
    result.value = statusOfHandle(handleOf(native_), INVALID_FILE_ATTRIBUTES);
    return result;
}

// ReplaceFileW keeps the replaced file's attributes and security itself.
Status FileHandle::adoptOwnership(const FileStatus& /*status*/) {
    return Status();
}

Status FileHandle::setMode(std::uint32_t /*mode*/) {
    return Status();
}

// NOLINTEND(readability-make-member-function-const,readability-convert-member-functions-to-static)

Status FileHandle::prepareForReplacing() {
    return close();
}

Status FileHandle::close() {
    if (!isOpen()) return Status();
    const HANDLE handle = handleOf(native_);
    native_ = kClosed;
    if (CloseHandle(handle) == 0) return failure("CloseHandle", GetLastError());
    return Status();
}

// A missing name is not a failure: the result then carries an untouched FileStatus.
Result<FileStatus> statusOfName(const std::string& name) {
    Result<FileStatus> result;
    const std::wstring wideName = wide(name);
    // Asked before the open, so that the error read after a failed open is that of CreateFileW.
    const DWORD attributes = GetFileAttributesW(wideName.c_str());
    // Open the name itself: a reparse point (a link) is not followed, and a
    // folder opens too.
    const HANDLE handle =
        CreateFileW(wideName.c_str(), FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (isMissing(error)) return result;
        // Devices such as NUL open without these flags only.
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            result.value.kind = FileKind::other;
            return result;
        }
        // The name has attributes, so something is there that cannot be opened; this is reported,
        // not taken for a missing file.
        result.status = failure("CreateFileW", name, error);
        return result;
    }
    result.value = statusOfHandle(handle, attributes);
    CloseHandle(handle);
    return result;
}

Status removeName(const std::string& name) {
    if (DeleteFileW(wide(name).c_str()) != 0) return Status();
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return Status();
    return failure("DeleteFileW", name, error);
}

Result<FileHandle> createNewFile(const std::string& name) {
    Result<FileHandle> result;
    const HANDLE handle =
        CreateFileW(wide(name).c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        result.status = failure("CreateFileW", name, GetLastError());
        return result;
    }
    result.value = FileHandle(reinterpret_cast<std::intptr_t>(handle));
    return result;
}

Result<FileHandle> openExistingForWriting(const std::string& name) {
    Result<FileHandle> result;
    const HANDLE handle = CreateFileW(wide(name).c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        result.status = failure("CreateFileW", name, GetLastError());
        return result;
    }
    result.value = FileHandle(reinterpret_cast<std::intptr_t>(handle));
    return result;
}

Result<FileHandle> openRegularForReading(const std::string& name, bool followLinks) {
    Result<FileHandle> result;
    // Named pipes and devices open at once; a folder does not open at all.
    const HANDLE handle = CreateFileW(
        wide(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT), nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        result.status = failure("CreateFileW", name, GetLastError());
        return result;
    }
    FileHandle file(reinterpret_cast<std::intptr_t>(handle));
    if (statusOfHandle(handle, INVALID_FILE_ATTRIBUTES).kind != FileKind::regular) {
        result.status = Status::failure("open '" + name + "': no regular file");
        return result;
    }
    result.value = std::move(file);
    return result;
}

int runtimeDescriptorOf(FileHandle&& file) {
    const int descriptor = _open_osfhandle(file.native_, _O_RDONLY | _O_TEXT);
    // Taken or not, the handle is no longer this one's to close: a refused
    // one is closed here.
    if (descriptor < 0) CloseHandle(handleOf(file.native_));
    file.native_ = FileHandle::kClosed;
    return descriptor;
}

// Links are not followed on Windows: the name is the file.
Result<std::string> resolveLinks(const std::string& name) {
    Result<std::string> result;
    result.value = name;
    return result;
}

bool canKeepOwnership(const FileStatus& /*status*/) {
    return true;
}

void flushFolderOf(const std::string& /*name*/) {}

Status replaceAtomically(const std::string& replacement, const std::string& destination) {
    const std::wstring from = fullName(replacement);
    const std::wstring to = fullName(destination);
    if (from.empty() || to.empty()) {
        return Status::failure("GetFullPathNameW '" + destination + "': no full name");
    }
    if (ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                     nullptr) == 0) {
        return failure("ReplaceFileW", destination, GetLastError());
    }
    return Status();
}

const char* textLineEnd() {
    return "\r\n";
}

}  // namespace rovezizi
