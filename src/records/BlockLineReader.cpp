/*
 * Cuts lines out of one buffer that grows on demand. next() looks for a line feed from scanned_ on
 * and, when it finds none, has refill() read more behind the unread part. The offsets keep begin_
 * <= scanned_ <= end_ <= block_.size().
 */
#include "records/BlockLineReader.h"

#include <algorithm>
#include <cstring>

namespace rovezizi {

BlockLineReader::BlockLineReader(std::istream& input, std::size_t blockSize)
    : input_(input), block_(std::max<std::size_t>(blockSize, 1)) {}

bool BlockLineReader::next(std::string_view& line) {
    for (;;) {
        const char* const start = block_.data() + begin_;
        const char* const from = block_.data() + scanned_;
        if (const void* feed = std::memchr(from, '\n', end_ - scanned_)) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(feed) - start);
            line = std::string_view(start, length);
            begin_ += length + 1;
            scanned_ = begin_;
            return true;
        }
        // Remembers what was searched, so a long line is not scanned again from its start after
        // each refill.
        scanned_ = end_;
        if (!refill()) break;
    }
    if (input_.bad() || begin_ == end_) return false;
    // The last line, without a line feed.
    line = std::string_view(block_.data() + begin_, end_ - begin_);
    begin_ = end_;
    scanned_ = end_;
    return true;
}

bool BlockLineReader::refill() {
    if (!input_.good()) return false;
    const std::size_t unread = end_ - begin_;
    if (begin_ > 0) {
        std::memmove(block_.data(), block_.data() + begin_, unread);
        begin_ = 0;
        end_ = unread;
        scanned_ = unread;
    }
    // Doubles only when the unread part fills the block: with a block of 4, "00head\n" first gives
    // "00he", then the block grows to 8.
    if (end_ == block_.size()) block_.resize(block_.size() * 2);
    input_.read(block_.data() + end_, static_cast<std::streamsize>(block_.size() - end_));
    const auto read = static_cast<std::size_t>(input_.gcount());
    end_ += read;
    return read > 0;
}

}  // namespace rovezizi
