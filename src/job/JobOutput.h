#ifndef ROVEZIZI_JOB_JOBOUTPUT_H
#define ROVEZIZI_JOB_JOBOUTPUT_H

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/FileOutputBuffer.h"
#include "platform/FileSystem.h"
#include "platform/Status.h"

namespace rovezizi {

// One file a job writes, and the way its result reaches the file it is for.
// The way is decided by plan(), before anything is written:
// - direct: the destination is written itself: a file that does not exist
//   yet (created exclusively), or one that is no regular file (a device, a
//   FIFO), which is never replaced;
// - atomic: a temporary file beside the destination is written, flushed to
//   the disk and put in the destination's place in one step (rename after
//   taking the destination's mode, owner, group and user attributes;
//   ReplaceFileW), for a regular file with one link, no extended access list
//   and an owner that can be kept;
// - copyBack: otherwise, the temporary file is copied over the destination
//   at the end, under a journal that lets a later job finish a copy that was
//   interrupted, and then removed.
// An existing regular destination is held under its job lock from plan() to
// the end, so that one job at a time, in any process, works on it. The
// temporary file is created exclusively and held under its own lock while the
// job runs: a file at a temporary name that a live job holds is never
// touched, and one that no job holds is removed as a name (never written
// through), unless a journal says it is the complete result of an
// interrupted copy.
class JobOutput {
public:
    enum class Way { direct, atomic, copyBack };

    JobOutput() = default;
    // A job left without commit() or abandon() (something thrown) is
    // abandoned: its files are left as after a failure.
    ~JobOutput();
    JobOutput(const JobOutput&) = delete;
    JobOutput& operator=(const JobOutput&) = delete;

    // Decides how `destination` (the name as the caller gave it) gets the
    // job's result. `replacesInput`: it is the input the job reads and
    // replaces. `filesRead`: the job's inputs, which no temporary name may
    // name. A symbolic link at `destination` is resolved here, once: its
    // target is what gets written from then on. An existing regular
    // destination is locked (waiting up to 5 s for another job on it), and a
    // copy over it that an earlier job left interrupted is completed first
    // from its verified result, with a line in the log. Fails, with the text
    // the job stores, for a folder, a name that cannot be examined, an
    // existing file this process may not write, an input that is no regular
    // file ("Unable to open file NAME"), a file in use by another job, an
    // interrupted copy that cannot be completed, or no temporary name apart
    // from the job's inputs; nothing is created or removed then.
    Status plan(const std::string& destination, bool replacesInput,
                const std::vector<std::string>& filesRead);

    // The name the job works on after plan(): the destination with its links
    // resolved.
    const std::string& target() const { return target_; }

    // The destination's status as plan() found it (under its lock).
    const FileStatus& plannedStatus() const { return planned_; }

    // Creates the file that the job writes (the temporary file, under its
    // lock, or the destination itself), never through a link. A new output
    // that another job created meanwhile is planned again as an existing
    // one. Fails with "Unable to open file NAME", or as plan() does.
    Status open();

    // The stream to write the result into, in text mode; valid after open().
    std::ostream& stream() { return *stream_; }

    // The name that error texts give for this file: the temporary file's when
    // the job replaces its input, else the destination as the caller named it.
    const std::string& reportName() const;

    // The temporary file's name; empty in the direct way.
    const std::string& temporaryName() const { return temporary_; }

    Way way() const { return way_; }

    // Completes a successful job: writes out the file, makes it durable
    // (regular files and the folders that hold them), and puts the result in
    // the destination's place. Before replacing, the destination must still
    // be the file it was at plan() (identity, size, times); else the result
    // stays in the temporary file and the text says so. A failed copy back
    // keeps the temporary file, the only complete result, and names it.
    Status commit();

    // Ends a failed job: closes the file and removes a temporary file that
    // must not stay (one for an existing output, one of the copy fallback);
    // the temporary file of an input replaced atomically stays as written
    // so far, and a complete result always stays. Lets go of the locks.
    void abandon();

private:
    enum class Claim { claimed, taken, failed };

    Status completeInterruptedCopy();
    Status openTemporary();
    Claim claimTemporary(const std::string& name);
    Status checkDestinationUnchanged() const;
    Status copyBack();
    void release();

    Way way_ = Way::direct;
    bool replacesInput_ = false;
    bool created_ = false;
    bool complete_ = false;
    bool finished_ = false;
    std::string destination_;  // as the caller named it
    std::string target_;       // after following links
    std::string temporary_;
    std::vector<std::string> filesRead_;
    FileStatus planned_;
    FileId temporaryId_;
    FileHandle destinationLock_;  // the existing destination, under its lock
    FileHandle file_;
    std::unique_ptr<FileOutputBuffer> buffer_;
    std::unique_ptr<std::ostream> stream_;
};

}  // namespace rovezizi

#endif
