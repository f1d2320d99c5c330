#include "job/FileLocking.h"

#include <chrono>
#include <thread>

#include "job/ErrorTexts.h"

namespace rovezizi {
namespace {

// How long a job waits for another job on the same file, and how often it
// looks again meanwhile.
constexpr std::chrono::milliseconds kLockWait(5000);
constexpr std::chrono::milliseconds kLockPoll(20);

// How often a lock is taken again because another job's result took the
// name meanwhile, before the file counts as in use.
constexpr int kRelockTries = 64;

bool stillNamed(const FileHandle& file, const std::string& name) {
    const Result<FileStatus> named = statusOfName(name);
    const Result<FileStatus> open = file.status();
    return named.ok() && open.ok() && named.value.kind == open.value.kind &&
           named.value.id == open.value.id;
}

// Takes the lock of `file`, looking again until `deadline`: true when it is
// held, false when the wait ran out.
Result<bool> lockBefore(FileHandle& file, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        Result<bool> locked = file.tryLock();
        if (!locked.ok() || locked.value || std::chrono::steady_clock::now() >= deadline) {
            return locked;
        }
        std::this_thread::sleep_for(kLockPoll);
    }
}

}  // namespace

Status removeUnlessInUse(const std::string& name) {
    // A file that cannot be opened for writing (a link, a folder, another
    // user's file) is no live job's: it goes as a name, or not at all.
    Result<FileHandle> file = openExistingForWriting(name);
    if (file.ok()) {
        const Result<bool> locked =
            lockBefore(file.value, std::chrono::steady_clock::now() + kLockWait);
        if (locked.ok() && !locked.value) return Status::failure(errors::inUse(name));
    }
    if (!removeName(name).ok()) return Status::failure(errors::unableToOpen(name));
    return Status();
}

bool lockIfStillNamed(FileHandle& file, const std::string& name) {
    const Result<bool> locked = file.tryLock();
    return locked.ok() && locked.value && stillNamed(file, name);
}

Result<LockedFile> lockFileForJob(const std::string& name, const std::string& shownName) {
    Result<LockedFile> result;
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    for (int tries = 0; tries < kRelockTries; ++tries) {
        Result<FileHandle> file = openExistingForWriting(name);
        if (!file.ok()) {
            result.status = Status::failure(errors::unableToOpen(shownName));
            return result;
        }
        const Result<bool> locked = lockBefore(file.value, deadline);
        if (!locked.ok() || !locked.value) {
            result.status = Status::failure(locked.ok() ? errors::inUse(shownName)
                                                        : errors::unableToOpen(shownName));
            return result;
        }
        if (!stillNamed(file.value, name)) continue;
        const Result<FileStatus> status = file.value.status();
        if (!status.ok()) {
            result.status = Status::failure(errors::unableToOpen(shownName));
            return result;
        }
        result.value.handle = std::move(file.value);
        result.value.status = status.value;
        return result;
    }
    result.status = Status::failure(errors::inUse(shownName));
    return result;
}

}  // namespace rovezizi
