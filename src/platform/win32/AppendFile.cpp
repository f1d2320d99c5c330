#include "platform/AppendFile.h"

#include <windows.h>

#include <string>

namespace rovezizi {
namespace {

std::string withWindowsLineEnds(std::string_view text) {
    std::string converted;
    converted.reserve(text.size() + text.size() / 32);
    for (char c : text) {
        if (c == '\n') converted += '\r';
        converted += c;
    }
    return converted;
}

bool writeAll(HANDLE file, const std::string& text) {
    const char* next = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
        DWORD written = 0;
        if ((WriteFile(file, next, chunk, &written, nullptr) == 0) || written == 0) return false;
        next += written;
        left -= written;
    }
    return true;
}

}  // namespace

AppendOutcome AppendingFile::open(const std::string& name) {
    static_cast<void>(close());  // a file still open from before is done with
    failed_ = false;
    // FILE_APPEND_DATA without FILE_WRITE_DATA: every write goes to the end.
    // FILE_FLAG_OPEN_REPARSE_POINT opens a symbolic link or junction itself,
    // never its target, so that it can be refused below.
    const HANDLE file = CreateFileA(name.c_str(), FILE_APPEND_DATA | SYNCHRONIZE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) return AppendOutcome::Failed;
    BY_HANDLE_FILE_INFORMATION information;
    AppendOutcome outcome = AppendOutcome::Refused;
    if (GetFileInformationByHandle(file, &information) == 0) {
        outcome = AppendOutcome::Failed;
    } else if (GetFileType(file) == FILE_TYPE_DISK &&
               (information.dwFileAttributes &
                (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) == 0 &&
               information.nNumberOfLinks == 1) {
        handle_ = file;
        return AppendOutcome::Appended;
    }
    CloseHandle(file);
    return outcome;
}

bool AppendingFile::append(std::string_view text) {
    // After a failed piece nothing more is written: the rest would not
    // follow what came before it.
    if (handle_ == nullptr || failed_) return false;
    failed_ = !writeAll(handle_, withWindowsLineEnds(text));
    return !failed_;
}

bool AppendingFile::close() {
    if (handle_ == nullptr) return true;
    const bool closed = CloseHandle(handle_) != 0;
    handle_ = nullptr;
    return closed && !failed_;
}

}  // namespace rovezizi
