#ifndef ROVEZIZI_JOB_FILELOCKING_H
#define ROVEZIZI_JOB_FILELOCKING_H

#include <string>

#include "platform/FileSystem.h"
#include "platform/Status.h"

namespace rovezizi {

// A file that a job holds the job lock of, open for writing, with its status
// as taken from the open file once the lock was held.
struct LockedFile {
    FileHandle handle;
    FileStatus status;
};

// Opens the existing file `name` for writing, without following a link at
// it and without waiting for a FIFO, and takes its job lock, waiting up to
// 5 s while another job (of this or any process) holds it. Once held, `name`
// must still name the locked file (another job may have put its result
// there meanwhile); else the new file is locked the same way. Fails with
// "The file 'SHOWN' is in use by another job" when the wait ran out, and
// with "Unable to open file SHOWN" when the file cannot be opened for
// writing or locked; `shownName` is the name the caller gave.
Result<LockedFile> lockFileForJob(const std::string& name, const std::string& shownName);

// Removes `name` as a name (as removeName does) unless a live job holds the
// file there: then it waits up to 5 s for that job, and fails with "The file
// 'NAME' is in use by another job" when the wait runs out. A failure to
// remove gives "Unable to open file NAME".
Status removeUnlessInUse(const std::string& name);

// Takes the job lock of the open file `file` at once, and only when `name`
// still names it: true when both hold. Never waits.
bool lockIfStillNamed(FileHandle& file, const std::string& name);

}  // namespace rovezizi

#endif
