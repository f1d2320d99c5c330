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

}  // namespace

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
        for (;;) {
            const Result<bool> locked = file.value.tryLock();
            if (!locked.ok()) {
                result.status = Status::failure(errors::unableToOpen(shownName));
                return result;
            }
            if (locked.value) break;
            if (std::chrono::steady_clock::now() >= deadline) {
                result.status = Status::failure(errors::inUse(shownName));
                return result;
            }
            std::this_thread::sleep_for(kLockPoll);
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
