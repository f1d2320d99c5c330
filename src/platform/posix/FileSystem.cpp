/*
 * Carries out the file operations with POSIX calls and reports errors as a Status made of the
 * call's name and the system's text. The opens refuse a symbolic link as the last component, so a
 * name that may be a link goes through resolveLinks() first. An open descriptor belongs to one
 * FileHandle, which closes it once. To replace a file whole, the content goes into a file from
 * createNewFile(), adoptOwnership() copies owner and mode, flushToDisk() and close() finish it,
 * and replaceAtomically() moves it over the old name.
 */
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/xattr.h>
#endif

#include <cerrno>
#include <cstring>
#include <vector>

namespace rovezizi {
namespace {

// The attribute that holds a file's access list beyond its permission bits.
constexpr const char* kAccessListAttribute = "system.posix_acl_access";

// More links in a row than this is taken for a loop, as the system does.
constexpr int kMaxLinksFollowed = 40;

// Gives texts such as "open 'a.txt': No such file or directory".
Status failure(const std::string& what, const std::string& name, int error) {
    return Status::failure(what + " '" + name + "': " + std::strerror(error));
}

int descriptorOf(std::intptr_t native) {
    return static_cast<int>(native);
}

// FIFOs, sockets and devices all end as other. A link shows up only in a mode from lstat(), since
// fstat() sees the file that was opened.
FileKind kindOf(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::regular;
    if (S_ISDIR(mode)) return FileKind::directory;
    if (S_ISLNK(mode)) return FileKind::symbolicLink;
    return FileKind::other;
}

// Leaves extendedAcl alone: that takes a second query by descriptor or name, which the callers
// make on Linux.
FileStatus statusFrom(const struct stat& info) {
    FileStatus status;
    status.kind = kindOf(info.st_mode);
    status.id.device = static_cast<std::uint64_t>(info.st_dev);
    status.id.file = static_cast<std::uint64_t>(info.st_ino);
    status.size = static_cast<std::uint64_t>(info.st_size);
    status.links = static_cast<std::uint64_t>(info.st_nlink);
    // Drops the file type bits and keeps the permission, set-id and sticky bits: 0100640 becomes
    // 0640.
    status.mode = static_cast<std::uint32_t>(info.st_mode & 07777);
    status.owner = static_cast<std::uint32_t>(info.st_uid);
    status.group = static_cast<std::uint32_t>(info.st_gid);
    return status;
}

// An attribute that is there (any size) means an extended access list; a
// file system without attributes has none.
bool attributeSize(ssize_t size) {
    return size >= 0;
}

// "out/a.txt" gives "out", "/a.txt" gives "/" and "a.txt" gives ".", so the result can always be
// opened as a folder name.
std::string folderOf(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return name.substr(0, slash);
}

// Makes a rename in `folder` durable. A folder that cannot be opened or
// synced (some file systems refuse it) leaves the rename as the system keeps
// it: the replacement itself is already whole.
void syncFolder(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

// An error from this close is lost. Code that has to know whether the file was closed well calls
// close() first, after which nothing is left to do here.
FileHandle::~FileHandle() {
    if (isOpen()) ::close(descriptorOf(native_));
}

// The source must forget the descriptor, or its destructor would close the file under the new
// owner.
FileHandle::FileHandle(FileHandle&& other) noexcept : native_(other.native_) {
    other.native_ = kClosed;
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    // Without this test a self-move would close the file and then mark the handle closed.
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
    // write() may take less than it was offered: if 60 of 100 bytes go out, the next round offers
    // the other 40. After a failure the file may therefore hold the first part of the data. Size 0
    // succeeds without a call.
    while (size > 0) {
        const ssize_t written = ::write(descriptorOf(native_), data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return Status::failure(std::string("write: ") + std::strerror(errno));
        }
        // No error number belongs to this case; going on would repeat the same call without end.
        if (written == 0) return Status::failure("write: no byte taken");
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return Status();
}

// Makes one successful read, which may bring fewer bytes than asked for; 0 bytes for a non-zero
// size means the end of the file. Only an interrupted call is repeated.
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

// write() may leave the bytes in the system's cache. Flushing them before a rename keeps a crash
// from leaving the new name with incomplete content.
Status FileHandle::flushToDisk() {
    if (::fsync(descriptorOf(native_)) != 0) {
        return Status::failure(std::string("fsync: ") + std::strerror(errno));
    }
    return Status();
}

Status FileHandle::truncate() {
    // Cutting the file does not move the position. Without the seek, a write after 100 old bytes
    // would start at offset 100 and leave zeros before it.
    if (::ftruncate(descriptorOf(native_), 0) != 0 ||
        ::lseek(descriptorOf(native_), 0, SEEK_SET) != 0) {
        return Status::failure(std::string("truncate: ") + std::strerror(errno));
    }
    return Status();
}

// Asks the descriptor, so the answer is about the open file even when its name has since been
// given to another.
Result<FileStatus> FileHandle::status() const {
    Result<FileStatus> result;
    struct stat info {};
    if (::fstat(descriptorOf(native_), &info) != 0) {
        result.status = Status::failure(std::string("fstat: ") + std::strerror(errno));
        return result;
    }
    result.value = statusFrom(info);
#ifdef __linux__
    // A null buffer of size 0 asks only for the attribute's size; a missing attribute gives -1.
    result.value.extendedAcl =
        attributeSize(::fgetxattr(descriptorOf(native_), kAccessListAttribute, nullptr, 0));
#endif
    return result;
}

Status FileHandle::adoptOwnership(const FileStatus& original) {
    const Result<FileStatus> current = status();
    if (!current.ok()) return current.status;
    // With matching ids no change of owner is attempted. If one is needed and refused, the mode is
    // left unchanged too.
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
    // Unlike the mode passed to open(), this one is not narrowed by the umask.
    if (::fchmod(descriptorOf(native_), static_cast<mode_t>(mode & 07777)) != 0) {
        return Status::failure(std::string("fchmod: ") + std::strerror(errno));
    }
    return Status();
}
// NOLINTEND(readability-make-member-function-const)

Status FileHandle::close() {
    if (!isOpen()) return Status();
    const int descriptor = descriptorOf(native_);
    // Marked closed before the call, because the system may hand the same number to another file
    // at once, and the destructor must not close that one.
    native_ = kClosed;
    // The descriptor is gone after close() even when it reports an error,
    // so it is never closed a second time.
    if (::close(descriptor) != 0 && errno != EINTR) {
        return Status::failure(std::string("close: ") + std::strerror(errno));
    }
    return Status();
}

// A name that does not exist is no failure: the status is ok and the value keeps its defaults.
// ENOTDIR counts as missing too, as for "a.txt/b" where a.txt is a file. A link is described
// itself, not its target.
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

// A name that is already gone counts as removed, so no check is needed beforehand. For a link only
// the link goes.
Status removeName(const std::string& name) {
    if (::unlink(name.c_str()) == 0 || errno == ENOENT) return Status();
    return failure("unlink", name, errno);
}

Result<FileHandle> createNewFile(const std::string& name) {
    Result<FileHandle> result;
    // O_EXCL makes the test and the creation one step: whatever stands at the name, even a
    // dangling link, makes the open fail. The umask narrows 0666, so 022 gives 0644.
    const int descriptor =
        ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
    if (descriptor < 0) {
        result.status = failure("create", name, errno);
        return result;
    }
    result.value = FileHandle(descriptor);
    return result;
}

// Neither creates the file nor empties it; the old content stays until it is overwritten or
// truncate() is called.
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
    // Only O_NONBLOCK is taken out; the other status flags go back as they were read.
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags >= 0) ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    result.value = FileHandle(descriptor);
    return result;
}

Result<FileHandle> openForReading(const std::string& name) {
    Result<FileHandle> result;
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        result.status = failure("open", name, errno);
        return result;
    }
    result.value = FileHandle(descriptor);
    return result;
}

// False for a missing name as well. The answer holds only for the moment of the call.
bool mayWrite(const std::string& name) {
    // The effective user's rights, which the job's writes get.
    return ::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) == 0;
}

// Follows links in the last component one by one until a name is no link. A name that lstat()
// cannot find also ends the walk with success, so a dangling link gives the name its target would
// have. On failure the value is the name reached so far.
Result<std::string> resolveLinks(const std::string& name) {
    Result<std::string> result;
    result.value = name;
    std::vector<char> target(4096);
    // The extra round looks at what the 40th link points to: 40 links in a row still resolve, a
    // 41st ends in ELOOP.
    for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
        struct stat info {};
        if (::lstat(result.value.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return result;
        const ssize_t size = ::readlink(result.value.c_str(), target.data(), target.size());
        if (size < 0) {
            result.status = failure("readlink", result.value, errno);
            return result;
        }
        // readlink() cuts a long target without an error, so a full buffer may hold only part of
        // it. The longest accepted target has 4095 bytes.
        if (static_cast<std::size_t>(size) == target.size()) {
            result.status = failure("readlink", result.value, ENAMETOOLONG);
            return result;
        }
        const std::string pointsTo(target.data(), static_cast<std::size_t>(size));
        const std::size_t slash = result.value.rfind('/');
        const bool relative = pointsTo.empty() || pointsTo.front() != '/';
        // A relative target counts from the link's own folder: "sub/relative" pointing to "../a"
        // gives "sub/../a". The ".." is kept, since "sub" may itself be a link and its parent then
        // lies elsewhere.
        result.value = relative && slash != std::string::npos
                           ? result.value.substr(0, slash + 1) + pointsTo
                           : pointsTo;
    }
    result.status = failure("resolve", name, ELOOP);
    return result;
}

// Tells beforehand whether adoptOwnership() can succeed: root may set any owner, other users only
// keep files they own, with a group they belong to.
bool canKeepOwnership(const FileStatus& original) {
    const uid_t user = ::geteuid();
    if (user == 0) return true;
    if (original.owner != static_cast<std::uint32_t>(user)) return false;
    // Compared on its own because getgroups() need not list the effective group.
    if (original.group == static_cast<std::uint32_t>(::getegid())) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    // A failure gives -1, so the loop does not run and the answer is false.
    const int got = ::getgroups(count, groups.data());
    for (int i = 0; i < got; ++i) {
        if (static_cast<std::uint32_t>(groups[static_cast<std::size_t>(i)]) == original.group) {
            return true;
        }
    }
    return false;
}

// rename() swaps the name in one step, so a reader finds either the old file or the new one whole.
// Both names must lie on one file system, otherwise the call fails and the destination stays as it
// was.
Status replaceAtomically(const std::string& replacement, const std::string& destination) {
    if (::rename(replacement.c_str(), destination.c_str()) != 0) {
        return failure("rename", destination, errno);
    }
    syncFolder(folderOf(destination));
    return Status();
}

const char* textLineEnd() {
    return "\n";
}

}  // namespace rovezizi
