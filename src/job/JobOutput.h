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
//   taking the destination's mode, owner and group; ReplaceFileW), for a
//   regular file with one link, no extended access list, an owner that can
//   be kept, and that this process may write;
// - copyBack: otherwise, the temporary file is copied over the destination
//   at the end and then removed.
// Temporary names are never written through: what stands there is removed
// as a name and the name created exclusively; only in the copyBack way a file
// found there may be the one complete result of an earlier run, and the job
// refuses instead.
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
    // name. A symbolic link at `destination` is followed first: its target
    // is what gets written. Fails, with the text the job stores, for a folder,
    // a name that cannot be examined or an existing output this process may
    // not write ("Unable to open file NAME"), a file
    // in the way of the copy fallback, or no temporary name apart from the
    // job's inputs; nothing is created or removed then.
    Status plan(const std::string& destination, bool replacesInput,
                const std::vector<std::string>& filesRead);

    // Creates the file that the job writes (the temporary file, or the
    // destination itself), never through a link. Fails with "Unable to open
    // file NAME".
    Status open();

    // The stream to write the result into, in text mode; valid after open().
    std::ostream& stream() { return *stream_; }

    // The name that error texts give for this file: the temporary file's when
    // the job replaces its input, else the destination as the caller named it.
    const std::string& reportName() const;

    // The temporary file's name; empty in the direct way.
    const std::string& temporaryName() const { return temporary_; }

    Way way() const { return way_; }

    // Completes a successful job: writes out and closes the file, and puts the
    // result in the destination's place. Before replacing, the destination
    // must still be the file it was at plan() (identity and size); else the
    // result stays in the temporary file and the text says so. A failed copy
    // back keeps the temporary file, the only complete result, and names it.
    Status commit();

    // Ends a failed job: closes the file and removes a temporary file that
    // must not stay (one for an existing output, one of the copy fallback);
    // the temporary file of an input replaced atomically stays as written so
    // far, and a complete result always stays.
    void abandon();

private:
    Status checkDestinationUnchanged() const;
    Status copyBack();

    Way way_ = Way::direct;
    bool replacesInput_ = false;
    bool created_ = false;
    bool complete_ = false;
    bool finished_ = false;
    std::string destination_;  // as the caller named it
    std::string target_;       // after following links
    std::string temporary_;
    FileStatus planned_;
    FileId temporaryId_;
    FileHandle file_;
    std::unique_ptr<FileOutputBuffer> buffer_;
    std::unique_ptr<std::ostream> stream_;
};

}  // namespace rovezizi

#endif
