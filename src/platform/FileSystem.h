#ifndef ROVEZIZI_PLATFORM_FILESYSTEM_H
#define ROVEZIZI_PLATFORM_FILESYSTEM_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Status.h"

namespace rovezizi {

// What stands at a name, seen without following a symbolic link.
enum class FileKind { missing, regular, directory, symbolicLink, other };

// Which file a name leads to: two equal identities are one file.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t file = 0;

    bool operator==(const FileId& other) const {
        return device == other.device && file == other.file;
    }
    bool operator!=(const FileId& other) const { return !(*this == other); }
};

// The facts about a file that decide how a job may replace it.
struct FileStatus {
    FileKind kind = FileKind::missing;
    FileId id;
    std::uint64_t size = 0;
    // Names the file has (hard links); 1 for an ordinary file.
    std::uint64_t links = 0;
    // Permission bits, owner and group (POSIX; 0 on Windows).
    std::uint32_t mode = 0;
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
    // An access list beyond the permission bits (Linux: the
    // system.posix_acl_access attribute), which a new file would not carry.
    bool extendedAcl = false;
};

// An open file of the platform (a descriptor, a handle), open for writing
// (or, from openForReading, for reading). Move-only; closes the file when
// destroyed. Never reopens a file by name.
class FileHandle {
public:
    FileHandle() = default;
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool isOpen() const { return native_ != kClosed; }

    // Writes all `size` bytes (retrying short writes); a failure names why.
    Status write(const char* data, std::size_t size);

    // Reads up to `size` bytes; gives how many were read, 0 at the end.
    Result<std::size_t> read(char* data, std::size_t size);

    // Makes what was written durable on the disk (fsync, FlushFileBuffers).
    Status flushToDisk();

    // Cuts the file to zero bytes and writes on from its start.
    Status truncate();

    // The status of the open file itself, whatever its names are now.
    Result<FileStatus> status() const;

    // Gives the file the owner, group and permission bits of `original`
    // (POSIX; the group alone or nothing when they are ours already). Fails
    // when the system refuses the owner. Windows: nothing to do.
    Status adoptOwnership(const FileStatus& original);

    // Sets the permission bits exactly, whatever the umask (POSIX only).
    Status setMode(std::uint32_t mode);

    // Closes the file; a failure (a deferred write error) is reported.
    Status close();

private:
    friend Result<FileHandle> createNewFile(const std::string& name);
    friend Result<FileHandle> openExistingForWriting(const std::string& name);
    friend Result<FileHandle> openForReading(const std::string& name);
    static constexpr std::intptr_t kClosed = -1;
    explicit FileHandle(std::intptr_t native) : native_(native) {}

    std::intptr_t native_ = kClosed;
};

// What stands at `name` itself: a symbolic link is reported as one, not
// followed. kind is missing when nothing stands there (the folder missing
// too); a failure only when the name cannot be examined at all.
Result<FileStatus> statusOfName(const std::string& name);

// Removes `name` as a name: a file, or a symbolic or hard link, never what a
// link points to. Success when nothing stood there; a failure for a folder or
// a name that cannot be removed.
Status removeName(const std::string& name);

// Creates `name` as a new, empty file open for writing: never through a link,
// never over anything that stands there (O_CREAT|O_EXCL|O_NOFOLLOW,
// CREATE_NEW). The permission bits are the platform's default for new files.
Result<FileHandle> createNewFile(const std::string& name);

// Opens an existing file (or device) for writing without truncating it and
// without following a symbolic link at its last name.
Result<FileHandle> openExistingForWriting(const std::string& name);

// Opens an existing file for reading, without following a symbolic link at
// its last name.
Result<FileHandle> openForReading(const std::string& name);

// True when this process may write the file `name` (its permission bits,
// the read-only attribute).
bool mayWrite(const std::string& name);

// `name` with the symbolic links at its last component followed, a relative
// target taken from the link's folder; `name` itself when it is no link (or
// where the platform has no links). A link that points nowhere gives the name
// it points to. A failure for a loop of links.
Result<std::string> resolveLinks(const std::string& name);

// True when a file made by this process can be given the owner and group of
// `original` (POSIX: they are ours, or we may change them). Always true on
// Windows, where replacing keeps the original's security.
bool canKeepOwnership(const FileStatus& original);

// Puts the closed file `replacement` in the place of the existing file
// `destination`, in one step: POSIX rename (then the folder made durable),
// Windows ReplaceFileW with full names. Nothing is copied; on failure both
// files stay as they were.
Status replaceAtomically(const std::string& replacement, const std::string& destination);

// The platform's line end for text files: "\r\n" on Windows, "\n" elsewhere.
const char* textLineEnd();

}  // namespace rovezizi

#endif
