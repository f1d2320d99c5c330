#include "platform/AppendFile.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace rovezizi {
namespace {

bool writeAll(int file, std::string_view text) {
    const char* next = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(file, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

AppendOutcome AppendingFile::open(const std::string& name) {
    static_cast<void>(close());  // a file still open from before is done with
    failed_ = false;
    // O_NOFOLLOW refuses a symbolic link as the last component (ELOOP);
    // O_NONBLOCK keeps a FIFO without a reader from holding the job.
    const int file = ::open(
        name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (file < 0) {
        // ELOOP: a symbolic link; ENXIO: a FIFO without a reader; EISDIR: a folder.
        const bool noPlainFile = errno == ELOOP || errno == ENXIO || errno == EISDIR;
        return noPlainFile ? AppendOutcome::Refused : AppendOutcome::Failed;
    }
    struct stat status;
    AppendOutcome outcome = AppendOutcome::Refused;
    if (::fstat(file, &status) != 0) {
        outcome = AppendOutcome::Failed;
    } else if (S_ISREG(status.st_mode) && status.st_nlink == 1) {
        handle_ = file;
        return AppendOutcome::Appended;
    }
    ::close(file);
    return outcome;
}

bool AppendingFile::append(std::string_view text) {
    // After a failed piece nothing more is written: the rest would not
    // follow what came before it.
    if (handle_ < 0 || failed_) return false;
    failed_ = !writeAll(handle_, text);
    return !failed_;
}

bool AppendingFile::close() {
    if (handle_ < 0) return true;
    const bool closed = ::close(handle_) == 0;
    handle_ = -1;
    return closed && !failed_;
}

}  // namespace rovezizi
