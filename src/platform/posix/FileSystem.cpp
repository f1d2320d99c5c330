/*
 * Carries out file work through system calls and turns errno into a Status text. The open
 * functions hand out a FileHandle that owns the descriptor, and its methods work on that
 * descriptor, so they concern the opened file whatever happens to its name. To replace a file, a
 * caller creates a new one, writes it, copies attributes and ownership if wanted, flushes and
 * closes it, and then renames it over the old one with replaceAtomically().
 */
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/xattr.h>
#endif

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace rovezizi {
namespace {

// The attribute that holds a file's access list beyond its permission bits.
constexpr const char* kAccessListAttribute = "system.posix_acl_access";

// More links in a row than this is taken for a loop, as the system does.
constexpr int kMaxLinksFollowed = 40;

Status failure(const std::string& what, const std::string& name, int error) {
    return Status::failure(what + " '" + name + "': " + std::strerror(error));
}

int descriptorOf(std::intptr_t native) {
    return static_cast<int>(native);
}

FileKind kindOf(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::regular;
    if (S_ISDIR(mode)) return FileKind::directory;
    if (S_ISLNK(mode)) return FileKind::symbolicLink;
    return FileKind::other;
}

std::int64_t nanoseconds(const struct timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// Leaves extendedAcl at its default, as stat has no such figure; the callers fill it in. The mode
// keeps the permission, set-user, set-group and sticky bits and drops the file type, which `kind`
// carries.
FileStatus statusFrom(const struct stat& info) {
    FileStatus status;
    status.kind = kindOf(info.st_mode);
    status.id.device = static_cast<std::uint64_t>(info.st_dev);
    status.id.file = static_cast<std::uint64_t>(info.st_ino);
    status.size = static_cast<std::uint64_t>(info.st_size);
    status.links = static_cast<std::uint64_t>(info.st_nlink);
    status.mode = static_cast<std::uint32_t>(info.st_mode & 07777);
    status.owner = static_cast<std::uint32_t>(info.st_uid);
    status.group = static_cast<std::uint32_t>(info.st_gid);
    status.modifiedTime = nanoseconds(info.st_mtim);
    status.changeTime = nanoseconds(info.st_ctim);
    return status;
}

// An attribute that is there (any size) means an extended access list; a
// file system without attributes has none.
bool attributeSize(ssize_t size) {
    return size >= 0;
}

// "a.txt" gives ".", "/a.txt" gives "/" and "x/a.txt" gives "x", so the result is never an empty
// name.
std::string folderOf(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return name.substr(0, slash);
}

// A file system that keeps no locks (some network and user-space ones)
// serialises nothing: a job goes on there as if it held the lock.
bool noLocksHere(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOTSUP || error == EINVAL;
}

#ifdef __linux__
// The attribute names of the open file `descriptor`, each ended by a zero
// byte; empty where it has none or the file system keeps none.
std::vector<char> attributeNames(int descriptor) {
    for (;;) {
        const ssize_t size = ::flistxattr(descriptor, nullptr, 0);
        if (size <= 0) return {};
        std::vector<char> names(static_cast<std::size_t>(size));
        const ssize_t got = ::flistxattr(descriptor, names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            return names;
        }
        if (errno != ERANGE) return {};  // grown meanwhile: ask again
    }
}

Status copyAttribute(int from, int to, const char* name) {
    for (;;) {
        const ssize_t size = ::fgetxattr(from, name, nullptr, 0);
        if (size < 0) return failure("fgetxattr", name, errno);
        std::vector<char> value(static_cast<std::size_t>(size));
        const ssize_t got = ::fgetxattr(from, name, value.data(), value.size());
        // The value grew between the two calls, so its new size is asked.
        if (got < 0 && errno == ERANGE) continue;
        if (got < 0) return failure("fgetxattr", name, errno);
        if (::fsetxattr(to, name, value.data(), static_cast<std::size_t>(got), 0) != 0) {
            return failure("fsetxattr", name, errno);
        }
        return Status();
    }
}
#endif

}  // namespace

FileHandle::~FileHandle() {
    if (isOpen()) ::close(descriptorOf(native_));
}

FileHandle::FileHandle(FileHandle&& other) noexcept : native_(other.native_) {
    other.native_ = kClosed;
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        if (isOpen()) ::close(descriptorOf(native_));
        native_ = other.native_;
        other.native_ = kClosed;
    }
    return *this;
}

// The handle's operations change the open file (its content, position or
// permissions), not only the handle, so those stay non-const although the
// descriptor itself is left as it is.
// NOLINTBEGIN(readability-make-member-function-const)
Status FileHandle::write(const char* data, std::size_t size) {
    // The system may take fewer bytes than offered: of 10 bytes, 4 may go first and the loop then
    // offers the other 6. A failure part way leaves the earlier bytes written.
    while (size > 0) {
        const ssize_t written = ::write(descriptorOf(native_), data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return Status::failure(std::string("write: ") + std::strerror(errno));
        }
        if (written == 0) return Status::failure("write: no byte taken");
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return Status();
}

// Makes one successful read and does not fill the buffer up, so fewer bytes than `size` are no
// error; 0 bytes for a `size` above 0 mean the end of the file.
Result<std::size_t> FileHandle::read(char* data, std::size_t size) {
    Result<std::size_t> result;
    for (;;) {
        const ssize_t got = ::read(descriptorOf(native_), data, size);
        if (got >= 0) {
            result.value = static_cast<std::size_t>(got);
            return result;
        }
        if (errno != EINTR) {
            result.status = Status::failure(std::string("read: ") + std::strerror(errno));
            return result;
        }
    }
}

Status FileHandle::flushToDisk() {
    if (::fsync(descriptorOf(native_)) != 0) {
        return Status::failure(std::string("fsync: ") + std::strerror(errno));
    }
    return Status();
}

// Cutting the file leaves the position where it was, so the seek back is needed as well: after 3
// written bytes the next write would otherwise start at 3, behind a gap of zero bytes.
Status FileHandle::truncate() {
    if (::ftruncate(descriptorOf(native_), 0) != 0 ||
        ::lseek(descriptorOf(native_), 0, SEEK_SET) != 0) {
        return Status::failure(std::string("truncate: ") + std::strerror(errno));
    }
    return Status();
}

// Never waits and has three outcomes: true when the lock is held or the file system keeps none,
// false with an ok status when somebody else holds it, and a failed status for other errors.
Result<bool> FileHandle::tryLock() {
    Result<bool> result;
#ifdef F_OFD_SETLK
    // Zeroed because this kind of lock demands an l_pid of 0. The lock belongs to the open file
    // and not to the process, so closing a separately opened descriptor of the same file does not
    // drop it.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // Start 0, length 0: the whole file, however long it grows.
    if (::fcntl(descriptorOf(native_), F_OFD_SETLK, &lock) == 0 || noLocksHere(errno)) {
        result.value = true;
    } else if (errno != EAGAIN && errno != EACCES) {
        result.status = Status::failure(std::string("fcntl F_OFD_SETLK: ") + std::strerror(errno));
    }
#else
    if (::flock(descriptorOf(native_), LOCK_EX | LOCK_NB) == 0 || noLocksHere(errno)) {
        result.value = true;
    } else if (errno != EWOULDBLOCK) {
        result.status = Status::failure(std::string("flock: ") + std::strerror(errno));
    }
#endif
    return result;
}

Status FileHandle::copyUserAttributesFrom(const FileHandle& from) {
#ifdef __linux__
    const std::vector<char> names = attributeNames(descriptorOf(from.native_));
    for (std::size_t at = 0; at < names.size();) {
        const char* name = names.data() + at;
        const std::size_t length = std::strlen(name);
        // Moves past the name and its zero byte before the `continue`, or a skipped name would be
        // met for ever: "user.a" at 0 puts the next name at 7.
        at += length + 1;
        if (std::strncmp(name, "user.", 5) != 0) continue;
        Status copied = copyAttribute(descriptorOf(from.native_), descriptorOf(native_), name);
        if (!copied.ok()) return copied;
    }
#else
    (void)from;
#endif
    return Status();
}

Result<FileStatus> FileHandle::status() const {
    Result<FileStatus> result;
    struct stat info {};
    if (::fstat(descriptorOf(native_), &info) != 0) {
        result.status = Status::failure(std::string("fstat: ") + std::strerror(errno));
        return result;
    }
    result.value = statusFrom(info);
#ifdef __linux__
    result.value.extendedAcl =
        attributeSize(::fgetxattr(descriptorOf(native_), kAccessListAttribute, nullptr, 0));
#endif
    return result;
}

Status FileHandle::adoptOwnership(const FileStatus& original) {
    const Result<FileStatus> current = status();
    if (!current.ok()) return current.status;
    if (current.value.owner != original.owner || current.value.group != original.group) {
        if (::fchown(descriptorOf(native_), static_cast<uid_t>(original.owner),
                     static_cast<gid_t>(original.group)) != 0) {
            return Status::failure(std::string("fchown: ") + std::strerror(errno));
        }
    }
    // After the owner: changing it clears the set-user and set-group bits.
    return setMode(original.mode);
}

Status FileHandle::setMode(std::uint32_t mode) {
    if (::fchmod(descriptorOf(native_), static_cast<mode_t>(mode & 07777)) != 0) {
        return Status::failure(std::string("fchmod: ") + std::strerror(errno));
    }
    return Status();
}
// NOLINTEND(readability-make-member-function-const)

// A renamed file may stay open here; Windows closes it (a member there).
// NOLINTNEXTLINE(readability-convert-member-functions-to-static)
Status FileHandle::prepareForReplacing() {
    return Status();
}

Status FileHandle::close() {
    if (!isOpen()) return Status();
    const int descriptor = descriptorOf(native_);
    native_ = kClosed;
    // The descriptor is gone after close() even when it reports an error,
    // so it is never closed a second time.
    if (::close(descriptor) != 0 && errno != EINTR) {
        return Status::failure(std::string("close: ") + std::strerror(errno));
    }
    return Status();
}

// Describes what stands at the name itself, so a symbolic link is reported and not followed. A
// missing name, or a path through something that is no folder, is a success with the default
// status.
Result<FileStatus> statusOfName(const std::string& name) {
    Result<FileStatus> result;
    struct stat info {};
    if (::lstat(name.c_str(), &info) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) result.status = failure("lstat", name, errno);
        return result;
    }
    result.value = statusFrom(info);
#ifdef __linux__
    if (result.value.kind != FileKind::symbolicLink) {
        result.value.extendedAcl =
            attributeSize(::lgetxattr(name.c_str(), kAccessListAttribute, nullptr, 0));
    }
#endif
    return result;
}

Status removeName(const std::string& name) {
    if (::unlink(name.c_str()) == 0 || errno == ENOENT) return Status();
    return failure("unlink", name, errno);
}

Result<FileHandle> createNewFile(const std::string& name) {
    Result<FileHandle> result;
    // O_EXCL makes the check and the creation one step: it fails for any existing name, even a
    // symbolic link that leads nowhere. The umask narrows 0666.
    const int descriptor =
        ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
    if (descriptor < 0) {
        result.status = failure("create", name, errno);
        return result;
    }
    result.value = FileHandle(descriptor);
    return result;
}

// Keeps the content, since no O_TRUNC is given. A FIFO with a reader can open here too, so a
// caller that cares asks status() for the kind.
Result<FileHandle> openExistingForWriting(const std::string& name) {
    Result<FileHandle> result;
    // O_NONBLOCK only for the open itself, so that a FIFO without a reader
    // fails at once instead of hanging the job; writes then block as usual.
    const int descriptor =
        ::open(name.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0) {
        result.status = failure("open", name, errno);
        return result;
    }
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags >= 0) ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    result.value = FileHandle(descriptor);
    return result;
}

Result<FileHandle> openRegularForReading(const std::string& name, bool followLinks) {
    Result<FileHandle> result;
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK |
                                                    (followLinks ? 0 : O_NOFOLLOW));
    if (descriptor < 0) {
        result.status = failure("open", name, errno);
        return result;
    }
    // The handle owns the descriptor from here on, so each early return below closes it.
    FileHandle file(descriptor);
    struct stat info {};
    // The kind is asked of the open descriptor, so the name cannot lead elsewhere between the
    // check and the reading.
    if (::fstat(descriptor, &info) != 0) {
        result.status = failure("fstat", name, errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = Status::failure("open '" + name + "': no regular file");
        return result;
    }
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags >= 0) ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    result.value = std::move(file);
    return result;
}

int runtimeDescriptorOf(FileHandle&& file) {
    const int descriptor = descriptorOf(file.native_);
    file.native_ = FileHandle::kClosed;
    return descriptor;
}

// Follows links at the last component only and stops at the first name that is no link. A name
// that cannot be examined also ends the walk with success, so a dangling link gives the name of
// its absent target.
Result<std::string> resolveLinks(const std::string& name) {
    Result<std::string> result;
    result.value = name;
    std::vector<char> target(4096);
    // A chain of 40 links still resolves, because the 41st round finds the end; a 41st link uses
    // that round up and gives ELOOP.
    for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
        struct stat info {};
        if (::lstat(result.value.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return result;
        const ssize_t size = ::readlink(result.value.c_str(), target.data(), target.size());
        if (size < 0) {
            result.status = failure("readlink", result.value, errno);
            return result;
        }
        // readlink() cuts a long target without notice, so a full buffer may hold only part of it;
        // 4095 bytes are the most accepted.
        if (static_cast<std::size_t>(size) == target.size()) {
            result.status = failure("readlink", result.value, ENAMETOOLONG);
            return result;
        }
        const std::string pointsTo(target.data(), static_cast<std::size_t>(size));
        // A relative target counts from the link's folder: "data/cur" pointing to "v1.txt" becomes
        // "data/v1.txt". Without a slash in the name the target stands alone.
        const std::size_t slash = result.value.rfind('/');
        const bool relative = pointsTo.empty() || pointsTo.front() != '/';
        result.value = relative && slash != std::string::npos
                           ? result.value.substr(0, slash + 1) + pointsTo
                           : pointsTo;
    }
    result.status = failure("resolve", name, ELOOP);
    return result;
}

// Tells beforehand whether adoptOwnership() can be expected to succeed: root may give a file to
// anyone, while other users can only keep themselves as owner and choose a group they belong to.
bool canKeepOwnership(const FileStatus& original) {
    const uid_t user = ::geteuid();
    if (user == 0) return true;
    if (original.owner != static_cast<std::uint32_t>(user)) return false;
    if (original.group == static_cast<std::uint32_t>(::getegid())) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    for (int i = 0; i < got; ++i) {
        if (static_cast<std::uint32_t>(groups[static_cast<std::size_t>(i)]) == original.group) {
            return true;
        }
    }
    return false;
}

// The rename is recorded in the folder, so flushing the file's content alone may not carry it
// through a power loss. Failures are ignored, as the new name is already in place.
void flushFolderOf(const std::string& name) {
    const int descriptor =
        ::open(folderOf(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// Both names must lie on one file system, or rename() fails with EXDEV. The caller flushes the
// content beforehand, since only the folder is flushed here. A symbolic link at `destination` is
// itself replaced, not its target.
Status replaceAtomically(const std::string& replacement, const std::string& destination) {
    if (::rename(replacement.c_str(), destination.c_str()) != 0) {
        return failure("rename", destination, errno);
    }
    flushFolderOf(destination);
    return Status();
}

const char* textLineEnd() {
    return "\n";
}

}  // namespace rovezizi
