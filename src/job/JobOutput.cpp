#include "job/JobOutput.h"

#include "job/ErrorTexts.h"
#include "job/JobFiles.h"

namespace rovezizi {
namespace {

// The block in which the copy fallback moves the temporary file.
constexpr std::size_t kCopyBlockSize = 10240;

Status unableToOpen(const std::string& name) {
    return Status::failure(errors::unableToOpen(name));
}

// A regular file whose identity a rename keeps for every name and reader.
bool replaceableInOneStep(const FileStatus& status, const std::string& name) {
    return status.kind == FileKind::regular && status.links == 1 && !status.extendedAcl &&
           canKeepOwnership(status) && mayWrite(name);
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
    const Result<std::string> target = resolveLinks(destination);
    if (!target.ok()) return unableToOpen(destination);
    target_ = target.value;
    const Result<FileStatus> status = statusOfName(target_);
    if (!status.ok() || status.value.kind == FileKind::directory) return unableToOpen(destination);
    planned_ = status.value;
    if (planned_.kind == FileKind::missing) {
        // The input vanished since it was opened: nothing to replace.
        if (replacesInput_) return unableToOpen(destination);
        way_ = Way::direct;
        return Status();
    }
    if (planned_.kind == FileKind::other && !replacesInput_) {
        way_ = Way::direct;
        return Status();
    }
    if (!replacesInput_ && !mayWrite(target_)) return unableToOpen(destination);
    way_ = replaceableInOneStep(planned_, target_) ? Way::atomic : Way::copyBack;
    const Result<std::string> temporary = temporaryNameFor(target_, filesRead);
    if (!temporary.ok()) return temporary.status;
    temporary_ = temporary.value;
    if (way_ == Way::copyBack) {
        const Result<FileStatus> inTheWay = statusOfName(temporary_);
        if (!inTheWay.ok() || inTheWay.value.kind != FileKind::missing) {
            return Status::failure(errors::temporaryInTheWay(temporary_, destination_));
        }
    }
    return Status();
}

const std::string& JobOutput::reportName() const {
    return replacesInput_ && !temporary_.empty() ? temporary_ : destination_;
}

Status JobOutput::open() {
    Result<FileHandle> created;
    if (way_ == Way::direct && planned_.kind == FileKind::other) {
        created = openExistingForWriting(target_);
    } else {
        const std::string& name = way_ == Way::direct ? target_ : temporary_;
        // A file left by an earlier failed job, or a link planted there, goes
        // as a name: never opened, its target untouched. In the copy fallback
        // the name was found free; whatever appeared there since makes the
        // exclusive creation fail.
        if (way_ == Way::atomic && !removeName(name).ok()) return unableToOpen(reportName());
        created = createNewFile(name);
    }
    if (!created.ok()) return unableToOpen(reportName());
    file_ = std::move(created.value);
    created_ = true;
    if (way_ != Way::direct) {
        temporaryId_ = file_.status().value.id;
        // A temporary file that stays behind carries the mode of the file it
        // stands for; one that replaces it carries its owner too.
        if (way_ == Way::atomic && !file_.adoptOwnership(planned_).ok()) way_ = Way::copyBack;
        if (way_ == Way::copyBack) file_.setMode(planned_.mode);
    }
    buffer_ = std::make_unique<FileOutputBuffer>(file_, FileOutputBuffer::Mode::text);
    stream_ = std::make_unique<std::ostream>(buffer_.get());
    return Status();
}

Status JobOutput::checkDestinationUnchanged() const {
    const Result<FileStatus> now = statusOfName(target_);
    const bool same = now.ok() && now.value.kind == planned_.kind && now.value.id == planned_.id &&
                      (planned_.kind != FileKind::regular || now.value.size == planned_.size);
    if (same) return Status();
    return Status::failure(errors::changedMeanwhile(destination_, temporary_));
}

Status JobOutput::commit() {
    Status unableToWrite = Status::failure(errors::unableToWrite(reportName()));
    if (!stream_) return unableToWrite;
    stream_->flush();
    if (stream_->fail() || !buffer_->writeOut()) return unableToWrite;
    if (way_ == Way::direct) {
        if (!file_.close().ok()) return unableToWrite;
        finished_ = true;
        return Status();
    }

    if (!file_.flushToDisk().ok() || !file_.close().ok()) return unableToWrite;
    complete_ = true;
    Status unchanged = checkDestinationUnchanged();
    if (!unchanged.ok()) return unchanged;
    if (way_ == Way::atomic && replaceAtomically(temporary_, target_).ok()) {
        finished_ = true;
        return Status();
    }
    // A rename refused (another file system, a locked or append-only file):
    // the copy, which the temporary file survives.
    Status copied = copyBack();
    finished_ = copied.ok();
    return copied;
}

Status JobOutput::copyBack() {
    Status failed = Status::failure(errors::unableToReplace(temporary_, destination_));
    // Both opened without following links, and each checked to be the file
    // the job made or read, so that a name swapped meanwhile is not copied.
    Result<FileHandle> from = openForReading(temporary_);
    if (!from.ok() || from.value.status().value.id != temporaryId_) return failed;
    Result<FileHandle> to = openExistingForWriting(target_);
    if (!to.ok()) return failed;
    if (to.value.status().value.id != planned_.id) return checkDestinationUnchanged();
    if (planned_.kind == FileKind::regular && !to.value.truncate().ok()) return failed;
    std::vector<char> block(kCopyBlockSize);
    for (;;) {
        const Result<std::size_t> got = from.value.read(block.data(), block.size());
        if (!got.ok()) return failed;
        if (got.value == 0) break;
        if (!to.value.write(block.data(), got.value).ok()) return failed;
    }
    if (planned_.kind == FileKind::regular && !to.value.flushToDisk().ok()) return failed;
    if (!to.value.close().ok()) return failed;
    from.value.close();
    removeName(temporary_);
    return Status();
}

void JobOutput::abandon() {
    finished_ = true;
    // Every line the job wrote before it failed stays in the file.
    if (stream_) {
        stream_->flush();
        buffer_->writeOut();
    }
    file_.close();
    if (!created_ || complete_ || way_ == Way::direct) return;
    // The temporary file of an input replaced in one step stays as written
    // so far (the next run removes it); any other one goes, so that a file
    // left at a temporary name of the copy fallback always means a complete
    // result, and an existing output is left exactly as it was.
    if (way_ == Way::atomic && replacesInput_) return;
    removeName(temporary_);
}

}  // namespace rovezizi
