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
    // When the content and when the file's status last changed, in
    // nanoseconds at the file system's full resolution (Windows: the last
    // write and change times in 100 ns steps).
    std::int64_t modifiedTime = 0;
    std::int64_t changeTime = 0;
};

// An open file of the platform (a descriptor, a handle), open for writing
// (or, from openRegularForReading, for reading). Move-only; closes the file when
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

    // Takes the job lock of this file without waiting: an advisory lock
    // that only other such locks respect, never the reads and writes of any
    // program (POSIX: an exclusive open-file-description lock, F_OFD_SETLK,
    // which needs a handle open for writing; Windows: LockFileEx on a byte
    // far past any data). Gives true when it is held through this handle
    // until it is closed, false when another handle holds it (in this or
    // any other process); true as well where the file's system keeps no
    // locks (nothing is serialised there). A failure for any other error.
    Result<bool> tryLock();

    // Copies the user's extended attributes (Linux: the "user." names) of
    // the open file `from` to this file; the system's own ones (security.,
    // system.) are left to the file system. Success where the platform has
    // none to copy.
    Status copyUserAttributesFrom(const FileHandle& from);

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

    // Readies the file to take another file's place by replaceAtomically.
    // Windows replaces only a file that no handle holds open: the file is
    // closed here, and its lock ends. Elsewhere nothing happens: the file
    // stays open and its lock held while it is renamed.
    Status prepareForReplacing();

    // Closes the file; a failure (a deferred write error) is reported.
    Status close();

private:
    friend Result<FileHandle> createNewFile(const std::string& name);
    friend Result<FileHandle> openExistingForWriting(const std::string& name);
    friend int runtimeDescriptorOf(FileHandle&& file);
    friend Result<FileHandle> openRegularForReading(const std::string& name, bool followLinks);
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
// without following a symbolic link at its last name. The open itself never
// waits (a FIFO without a reader fails at once); writes then block as usual.
Result<FileHandle> openExistingForWriting(const std::string& name);

// Opens an existing regular file for reading without waiting (a FIFO or a
// device never holds the caller), following a symbolic link at its name only
// when `followLinks` is true. Anything that is no regular file is refused
// once it is open: a folder, a FIFO, a device, a socket.
Result<FileHandle> openRegularForReading(const std::string& name, bool followLinks);

// Hands the open file of `file` over to the C runtime as a descriptor open
// for reading in text mode (POSIX: the descriptor itself; Windows: one made
// by _open_osfhandle), which then owns it. `file` is closed afterwards; -1
// when the runtime would not take it.
int runtimeDescriptorOf(FileHandle&& file);

// `name` with the symbolic links at its last component followed, a relative
// target taken from the link's folder; `name` itself when it is no link (or
// where the platform has no links). A link that points nowhere gives the name
// it points to. A failure for a loop of links.
Result<std::string> resolveLinks(const std::string& name);

// True when a file made by this process can be given the owner and group of
// `original` (POSIX: they are ours, or we may change them). Always true on
// Windows, where replacing keeps the original's security.
bool canKeepOwnership(const FileStatus& original);

// Makes the names in the folder that holds `name` durable (POSIX: fsync of
// the folder). A file system that refuses to flush a folder keeps the names
// as it keeps them: that is no failure. Nothing to do on Windows, whose file
// systems keep their names in a journal of their own.
void flushFolderOf(const std::string& name);

// Puts the file `replacement` in the place of the existing file
// `destination`, in one step: POSIX rename (then the folder made durable),
// Windows ReplaceFileW with full names. The replacement may still be open
// after FileHandle::prepareForReplacing(), and the destination through
// handles of this layer (they share deletion on Windows). Nothing is
// copied; on failure both files stay as they were.
Status replaceAtomically(const std::string& replacement, const std::string& destination);

// The platform's line end for text files: "\r\n" on Windows, "\n" elsewhere.
const char* textLineEnd();

}  // namespace rovezizi

#endif
