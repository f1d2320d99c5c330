#include "job/JobOutput.h"

#include "job/ErrorTexts.h"
#include "job/FileLocking.h"
#include "job/JobFiles.h"
#include "job/ReplacementJournal.h"
#include "log/DiagnosticLog.h"
#include "platform/FileIdentity.h"

namespace rovezizi {
namespace {

// The block in which the copy fallback moves the temporary file.
constexpr std::size_t kCopyBlockSize = 10240;

// How often a temporary name is tried again after what stood there was
// removed, or vanished, before the next name is taken.
constexpr int kClaimTries = 3;

Status unableToOpen(const std::string& name) {
    return Status::failure(errors::unableToOpen(name));
}

// A regular file whose identity a rename keeps for every name and reader.
bool replaceableInOneStep(const FileStatus& status) {
    return status.kind == FileKind::regular && status.links == 1 && !status.extendedAcl &&
           canKeepOwnership(status);
}

// Opens the temporary file `name` for reading again, checked to be the file
// `id` (so that a name swapped meanwhile is never copied).
Result<FileHandle> reopenTemporary(const std::string& name, const FileId& id) {
    Result<FileHandle> file = openRegularForReading(name, false);
    if (file.ok() && file.value.status().value.id != id) {
        file.status = Status::failure("'" + name + "' is another file now");
    }
    return file;
}

// Copies all of `from` over the whole of `to` and makes it durable.
Status copyOver(FileHandle& from, FileHandle& to) {
    Status done = to.truncate();
    if (!done.ok()) return done;
    std::vector<char> block(kCopyBlockSize);
    for (;;) {
        const Result<std::size_t> got = from.read(block.data(), block.size());
        if (!got.ok()) return got.status;
        if (got.value == 0) break;
        done = to.write(block.data(), got.value);
        if (!done.ok()) return done;
    }
    return to.flushToDisk();
}

// Once the destination holds the whole result on the disk, the journal and
// the temporary file beside it are only tidied away; their removals may
// fail without loss. The temporary file goes only after its journal: a
// journal left alone with its result lets the next job find the copy
// complete and finish the same way, and a result left without its journal
// is known to be partial and removed.
void removeJournalledTemporary(const std::string& journal, const std::string& temporary,
                               const std::string& destination) {
    if (removeName(journal).ok()) static_cast<void>(removeName(temporary));
    flushFolderOf(destination);
}

}  // namespace

JobOutput::~JobOutput() {
    if (finished_) return;
    try {
        abandon();
    } catch (...) {
        // Out of memory while naming a failure: the files stay as they are,
        // which loses nothing either.
    }
}

Status JobOutput::plan(const std::string& destination, bool replacesInput,
                       const std::vector<std::string>& filesRead) {
    destination_ = destination;
    replacesInput_ = replacesInput;
    filesRead_ = filesRead;
    const Result<std::string> target = resolveLinks(destination);
    if (!target.ok()) return unableToOpen(destination);
    target_ = target.value;
    const Result<FileStatus> status = statusOfName(target_);
    if (!status.ok()) return unableToOpen(destination);
    planned_ = status.value;
    if (planned_.kind == FileKind::missing && !replacesInput_) {
        way_ = Way::direct;
        return Status();
    }
    if (planned_.kind == FileKind::other && !replacesInput_) {
        way_ = Way::direct;
        return Status();
    }
    // A folder, an input that vanished or is no regular file: nothing to
    // replace.
    if (planned_.kind != FileKind::regular) return unableToOpen(destination);
    Result<LockedFile> locked = lockFileForJob(target_, destination_);
    if (!locked.ok()) return locked.status;
    destinationLock_ = std::move(locked.value.handle);
    planned_ = locked.value.status;
    const Result<std::string> temporary = temporaryNameFor(target_, filesRead);
    if (!temporary.ok()) return temporary.status;
    temporary_ = temporary.value;
    Status settled = completeInterruptedCopy();
    if (!settled.ok()) return settled;
    way_ = replaceableInOneStep(planned_) ? Way::atomic : Way::copyBack;
    return Status();
}

Status JobOutput::completeInterruptedCopy() {
    const std::string temporary = journalledTemporaryOver(target_, planned_.id);
    if (temporary.empty()) return Status();
    const std::string journal = journalNameFor(temporary);
    const Result<JournalEntry> entry = readJournal(journal);
    Status notCompletable =
        Status::failure(errors::copyNotCompletable(destination_, temporary, journal));
    // The result must be whole as recorded, and the destination no larger:
    // the file the interrupted copy was writing, not one written since.
    Result<FileHandle> result = openRegularForReading(temporary, false);
    if (!entry.ok() || entry.value.temporary != temporary || !result.ok()) return notCompletable;
    const FileId resultId = result.value.status().value.id;
    const Result<ContentSum> sum = sumOf(result.value);
    if (!sum.ok() || sum.value.size != entry.value.size ||
        sum.value.checksum != entry.value.checksum || planned_.size > entry.value.size) {
        return notCompletable;
    }
    result = reopenTemporary(temporary, resultId);
    if (!result.ok() || !copyOver(result.value, destinationLock_).ok()) {
        return Status::failure(errors::unableToReplace(temporary, destination_));
    }
    // Read to the end: closing it can lose nothing.
    static_cast<void>(result.value.close());
    removeJournalledTemporary(journal, temporary, target_);
    ROVEZIZI_LOG("Completed the interrupted copy of '" + temporary + "' over '" + destination_ +
                 "'.");
    const Result<FileStatus> now = destinationLock_.status();
    if (!now.ok()) return unableToOpen(destination_);
    planned_ = now.value;
    return Status();
}

const std::string& JobOutput::reportName() const {
    return replacesInput_ && !temporary_.empty() ? temporary_ : destination_;
}

Status JobOutput::open() {
    if (way_ != Way::direct) return openTemporary();
    Result<FileHandle> created =
        planned_.kind == FileKind::other ? openExistingForWriting(target_) : createNewFile(target_);
    if (!created.ok() && planned_.kind == FileKind::missing &&
        statusOfName(target_).value.kind == FileKind::regular) {
        // Another job made the output since it was planned: it is an
        // existing output now, replaced once that job is done with it.
        Status replanned = plan(destination_, replacesInput_, filesRead_);
        if (!replanned.ok()) return replanned;
        if (way_ != Way::direct) return openTemporary();
        created = createNewFile(target_);
    }
    if (!created.ok()) return unableToOpen(reportName());
    file_ = std::move(created.value);
    created_ = true;
    // A new output is held like an existing one, for the job's whole run.
    if (planned_.kind == FileKind::missing && !lockIfStillNamed(file_, target_)) {
        return Status::failure(errors::inUse(destination_));
    }
    buffer_ = std::make_unique<FileOutputBuffer>(file_, FileOutputBuffer::Mode::text);
    stream_ = std::make_unique<std::ostream>(buffer_.get());
    return Status();
}

Status JobOutput::openTemporary() {
    bool taken = false;
    for (const std::string& name : temporaryCandidates(target_)) {
        if (name.size() < temporary_.size() || namesAnyOf(name, filesRead_)) continue;
        const Claim claim = claimTemporary(name);
        if (claim == Claim::failed) return unableToOpen(reportName());
        if (claim == Claim::taken) {
            taken = true;
            continue;
        }
        temporary_ = name;
        created_ = true;
        temporaryId_ = file_.status().value.id;
        // A temporary file that stays behind carries the mode of the file it
        // stands for; one that replaces it carries its owner too.
        if (way_ == Way::atomic && !file_.adoptOwnership(planned_).ok()) way_ = Way::copyBack;
        // Only a courtesy to whoever finds a leftover: a mode that cannot be
        // set leaves the temporary file with the one it was created with.
        if (way_ == Way::copyBack) static_cast<void>(file_.setMode(planned_.mode));
        buffer_ = std::make_unique<FileOutputBuffer>(file_, FileOutputBuffer::Mode::text);
        stream_ = std::make_unique<std::ostream>(buffer_.get());
        return Status();
    }
    if (taken) return Status::failure(errors::inUse(temporary_));
    return Status::failure(errors::noNameApart(temporary_));
}

JobOutput::Claim JobOutput::claimTemporary(const std::string& name) {
    // A whole journal beside the name: the complete result of another file's
    // interrupted copy stands there (this destination's was completed at
    // plan()). Anything else at the journal's name never began a copy.
    const std::string journal = journalNameFor(name);
    const Result<FileStatus> journalStatus = statusOfName(journal);
    if (!journalStatus.ok()) return Claim::failed;
    if (journalStatus.value.kind != FileKind::missing) {
        if (readJournal(journal).ok()) return Claim::taken;
        if (!removeName(journal).ok()) return Claim::failed;
    }
    for (int tries = 0; tries < kClaimTries; ++tries) {
        Result<FileHandle> created = createNewFile(name);
        if (created.ok()) {
            // Another job that found the new file before its lock was taken
            // holds it now, as a leftover: it is that job's to remove.
            if (!lockIfStillNamed(created.value, name)) return Claim::taken;
            file_ = std::move(created.value);
            return Claim::claimed;
        }
        const Result<FileStatus> there = statusOfName(name);
        if (!there.ok() || there.value.kind == FileKind::directory) return Claim::failed;
        if (there.value.kind == FileKind::missing) continue;
        // A file that a live job holds is that job's. One that no job holds
        // is a leftover of a job that ended (partial: a complete one has a
        // journal), and a link or anything else planted there goes as a
        // name; none of them is ever written.
        Result<FileHandle> standing = openExistingForWriting(name);
        if (standing.ok()) {
            const Result<bool> locked = standing.value.tryLock();
            if (locked.ok() && !locked.value) return Claim::taken;
        }
        if (!removeName(name).ok()) return Claim::failed;
    }
    return Claim::taken;
}

Status JobOutput::checkDestinationUnchanged() const {
    const Result<FileStatus> now = statusOfName(target_);
    if (now.ok() && unchangedSince(planned_, now.value)) return Status();
    return Status::failure(errors::changedMeanwhile(destination_, temporary_));
}

Status JobOutput::commit() {
    Status unableToWrite = Status::failure(errors::unableToWrite(reportName()));
    if (!stream_) return unableToWrite;
    stream_->flush();
    if (stream_->fail() || !buffer_->writeOut()) return unableToWrite;
    if (way_ == Way::direct) {
        // A new file is made durable with its name before success is told;
        // a device is written, not kept.
        const bool durable = planned_.kind != FileKind::missing || file_.flushToDisk().ok();
        if (!durable || !file_.close().ok()) return unableToWrite;
        if (planned_.kind == FileKind::missing) flushFolderOf(target_);
        finished_ = true;
        release();
        return Status();
    }

    // The user's attributes go with the result; where they cannot, the
    // copy keeps the file that has them.
    if (way_ == Way::atomic && !file_.copyUserAttributesFrom(destinationLock_).ok()) {
        way_ = Way::copyBack;
    }
    // Still open, so that its lock holds until it takes the destination's
    // place (on Windows until just before).
    if (!file_.flushToDisk().ok()) return unableToWrite;
    complete_ = true;
    Status unchanged = checkDestinationUnchanged();
    if (!unchanged.ok()) return unchanged;
    if (way_ == Way::atomic && file_.prepareForReplacing().ok() &&
        replaceAtomically(temporary_, target_).ok()) {
        finished_ = true;
        release();
        return Status();
    }
    // A rename refused (another file system, a locked or append-only file):
    // the copy, which the temporary file survives.
    Status copied = copyBack();
    finished_ = copied.ok();
    if (finished_) release();
    return copied;
}

Status JobOutput::copyBack() {
    Status failed = Status::failure(errors::unableToReplace(temporary_, destination_));
    Result<FileHandle> from = reopenTemporary(temporary_, temporaryId_);
    if (!from.ok()) return failed;
    const Result<ContentSum> sum = sumOf(from.value);
    if (!sum.ok()) return failed;
    // Recorded and durable before the destination is cut: from here on a
    // later job can tell a cut destination and finish the copy.
    const std::string journal = journalNameFor(temporary_);
    const JournalEntry entry{planned_.id, temporary_, sum.value.size, sum.value.checksum};
    if (!writeJournal(journal, entry).ok()) return failed;
    from = reopenTemporary(temporary_, temporaryId_);
    if (!from.ok() || !copyOver(from.value, destinationLock_).ok()) return failed;
    // Read to the end: closing it can lose nothing.
    static_cast<void>(from.value.close());
    removeJournalledTemporary(journal, temporary_, target_);
    return Status();
}

// Whatever the job wrote is on the disk or left as written so far before
// this: closing the handles (and with them the locks) cannot lose a byte
// more, so their outcome is not asked.
void JobOutput::release() {
    static_cast<void>(file_.close());
    static_cast<void>(destinationLock_.close());
}

void JobOutput::abandon() {
    finished_ = true;
    // Every line the job wrote before it failed stays in the file.
    if (stream_) {
        stream_->flush();
        buffer_->writeOut();
    }
    // The temporary file of an input replaced in one step stays as written
    // so far (the next run removes it); any other one that is not complete
    // goes (removed while it is still held), so that an existing output is
    // left exactly as it was.
    const bool removed =
        created_ && !complete_ && way_ != Way::direct && !(way_ == Way::atomic && replacesInput_);
    // A temporary file that cannot be removed has no journal: the next job
    // knows it to be partial and removes it.
    if (removed) static_cast<void>(removeName(temporary_));
    release();
}

}  // namespace rovezizi
