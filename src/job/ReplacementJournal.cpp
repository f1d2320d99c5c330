/*
 * Writes, reads and looks up the small text file that records a copy in progress: the id of the
 * destination, the name of the temporary file, and the size and checksum of the complete result.
 * writeJournal has to finish before the destination is touched, and sumOf supplies the numbers it
 * records. readJournal accepts a file only when every line is there in the order textOf writes
 * them, so the two must change together. journalledTemporaryOver uses it to find which temporary
 * file, if any, belongs to a given destination.
 */
#include "job/ReplacementJournal.h"

#include <cstdlib>
#include <vector>

#include "job/JobFiles.h"

namespace rovezizi {
namespace {

// A journal's first line; the last one ends it, so that a journal cut short
// by an interruption is never taken for a whole one.
constexpr const char* kHeading = "ROVEZIZI replacement journal 1";
constexpr const char* kEnd = "end";

// Larger than any journal: a file beyond it is none.
constexpr std::size_t kMaxJournalSize = 8192;

// The checksum is 64-bit FNV-1a. Its values are stored in journals on disk, so with other
// constants a journal already written would no longer match its result.
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// A temporary file order.$$$ gives the line "temporary 9 order.$$$"; the length comes first so
// that takeName need not search for the end of the name.
std::string textOf(const JournalEntry& entry) {
    return std::string(kHeading) + "\ndevice " + std::to_string(entry.destination.device) +
           "\nfile " + std::to_string(entry.destination.file) + "\ntemporary " +
           std::to_string(entry.temporary.size()) + " " + entry.temporary + "\nsize " +
           std::to_string(entry.size) + "\nchecksum " + std::to_string(entry.checksum) + "\n" +
           kEnd + "\n";
}

// The text after "KEY " on the line starting at `at`; moves `at` past the
// line. False when the line is another one.
bool takeLine(const std::string& text, std::size_t& at, const std::string& key,
              std::string& value) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) return false;
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (line.compare(0, key.size() + 1, key + " ") != 0) return false;
    value = line.substr(key.size() + 1);
    return true;
}

bool takeNumber(const std::string& text, std::size_t& at, const std::string& key,
                std::uint64_t& value) {
    std::string digits;
    // The largest 64-bit value has 20 digits. Signs and blanks, which strtoull would accept, are
    // ruled out by the digit check.
    if (!takeLine(text, at, key, digits) || digits.empty() ||
        digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 20) {
        return false;
    }
    value = std::strtoull(digits.c_str(), nullptr, 10);
    return true;
}

// A name recorded as "KEY LENGTH NAME\n", so that any byte of a name (a
// line feed too) reads back as written.
bool takeName(const std::string& text, std::size_t& at, const std::string& key, std::string& name) {
    const std::string prefix = key + " ";
    // `at` stands just past a line feed found earlier, so it is at most text.size(); beyond that
    // compare would throw.
    if (text.compare(at, prefix.size(), prefix) != 0) return false;
    const std::size_t digits = at + prefix.size();
    const std::size_t blank = text.find(' ', digits);
    // At most 8 digits, so that the length cannot overflow, and nothing but digits before the
    // blank.
    if (blank == std::string::npos || blank == digits || blank - digits > 8 ||
        text.find_first_not_of("0123456789", digits) != blank) {
        return false;
    }
    const std::size_t length = std::strtoul(text.c_str() + digits, nullptr, 10);
    // For "temporary 9 order.$$$" the byte 9 places after the start of the name must be the line
    // feed. The size is tested first, so that the index stays inside the text.
    if (text.size() - (blank + 1) < length + 1 || text[blank + 1 + length] != '\n') return false;
    name = text.substr(blank + 1, length);
    at = blank + 1 + length + 1;
    return true;
}

}  // namespace

std::string journalNameFor(const std::string& temporary) {
    return temporary + "journal";
}

std::string journalledTemporaryOver(const std::string& target, const FileId& file) {
    for (const std::string& temporary : temporaryCandidates(target)) {
        const std::string journal = journalNameFor(temporary);
        if (statusOfName(journal).value.kind != FileKind::regular) continue;
        const Result<JournalEntry> entry = readJournal(journal);
        // A journal that cannot be read, or that belongs to another file with the same temporary
        // name, is passed over and the next candidate is tried.
        if (entry.ok() && entry.value.destination == file) return temporary;
    }
    return std::string();
}

Status writeJournal(const std::string& name, const JournalEntry& entry) {
    Result<FileHandle> file = createNewFile(name);
    if (!file.ok()) return file.status;
    const std::string text = textOf(entry);
    Status written = file.value.write(text.data(), text.size());
    if (written.ok()) written = file.value.flushToDisk();
    // Closed even after a failed write, and before removeName below; the first failure is the one
    // reported.
    const Status closed = file.value.close();
    if (written.ok()) written = closed;
    if (!written.ok()) {
        // The destination is not touched yet: a journal that stays half
        // written names no complete result, and the job fails either way.
        static_cast<void>(removeName(name));
        return written;
    }
    // Flushing the file covers its bytes; its entry in the folder is flushed separately, so that
    // the journal can also be found after a power loss.
    flushFolderOf(name);
    return Status();
}

Result<JournalEntry> readJournal(const std::string& name) {
    Result<JournalEntry> result;
    const Status notOne = Status::failure("'" + name + "' is no whole journal");
    Result<FileHandle> file = openRegularForReading(name, false);
    if (!file.ok()) {
        result.status = file.status;
        return result;
    }
    // One byte more than allowed: a file of 8192 bytes still passes, while filling all 8193 shows
    // that it is too large.
    std::string text(kMaxJournalSize + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        const Result<std::size_t> got = file.value.read(&text[used], text.size() - used);
        if (!got.ok()) {
            result.status = got.status;
            return result;
        }
        if (got.value == 0) break;
        used += got.value;
        if (used == text.size()) {
            result.status = notOne;
            return result;
        }
    }
    text.resize(used);
    const std::string heading = std::string(kHeading) + "\n";
    std::size_t at = heading.size();
    JournalEntry& entry = result.value;
    // The order matters, as each step moves `at` to the next line and the first mismatch stops the
    // rest. The last comparison runs to the end of the text, so bytes after the end line are
    // refused too. A refused journal may leave `entry` partly filled; the status has to be checked
    // first.
    const bool whole = text.compare(0, heading.size(), heading) == 0 &&
                       takeNumber(text, at, "device", entry.destination.device) &&
                       takeNumber(text, at, "file", entry.destination.file) &&
                       takeName(text, at, "temporary", entry.temporary) &&
                       takeNumber(text, at, "size", entry.size) &&
                       takeNumber(text, at, "checksum", entry.checksum) &&
                       text.compare(at, std::string::npos, std::string(kEnd) + "\n") == 0;
    if (!whole) result.status = notOne;
    return result;
}

Result<ContentSum> sumOf(FileHandle& file) {
    Result<ContentSum> result;
    result.value.checksum = kFnvOffset;
    std::vector<char> block(65536);
    for (;;) {
        const Result<std::size_t> got = file.read(block.data(), block.size());
        if (!got.ok()) {
            result.status = got.status;
            return result;
        }
        if (got.value == 0) return result;
        for (std::size_t i = 0; i < got.value; ++i) {
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and the
            // sum would differ between platforms. The product wraps at 64 bits, as FNV intends.
            result.value.checksum =
                (result.value.checksum ^ static_cast<unsigned char>(block[i])) * kFnvPrime;
        }
        result.value.size += got.value;
    }
}

}  // namespace rovezizi
