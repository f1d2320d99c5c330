#ifndef ROVEZIZI_JOB_REPLACEMENTJOURNAL_H
#define ROVEZIZI_JOB_REPLACEMENTJOURNAL_H

#include <cstdint>
#include <string>

#include "platform/FileSystem.h"
#include "platform/Status.h"

namespace rovezizi {

// What a job records before it copies a complete temporary file over the
// file it replaces, so that a job after an interruption can tell a cut
// destination from a whole one and finish the copy from a verified result.
struct JournalEntry {
    FileId destination;      // the file being overwritten
    std::string temporary;   // the complete result's name
    std::uint64_t size = 0;  // the result's size in bytes
    std::uint64_t checksum = 0;
};

// The journal's name for the temporary file `temporary`: beside it, the
// temporary name followed by "journal" ("order.$$$" gives "order.$$$journal").
std::string journalNameFor(const std::string& temporary);

// The temporary name, among the names a job may give its temporary file for
// `target` (temporaryCandidates), whose journal records a copy over the file
// `file` that was interrupted; empty when there is none.
std::string journalledTemporaryOver(const std::string& target, const FileId& file);

// Writes `entry` into a new file `name` (created exclusively, never through a
// link) and makes it and its name durable. A failure leaves no journal.
Status writeJournal(const std::string& name, const JournalEntry& entry);

// Reads the journal at `name` (never through a link). A failure when nothing
// readable stands there or it is no journal this system wrote whole.
Result<JournalEntry> readJournal(const std::string& name);

// The size and checksum of everything `file` holds from its current position
// on (a 64-bit FNV-1a over the bytes).
struct ContentSum {
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
};
Result<ContentSum> sumOf(FileHandle& file);

}  // namespace rovezizi

#endif
