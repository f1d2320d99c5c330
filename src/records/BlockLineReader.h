#ifndef ROVEZIZI_RECORDS_BLOCKLINEREADER_H
#define ROVEZIZI_RECORDS_BLOCKLINEREADER_H

#include <cstddef>
#include <istream>
#include <string_view>
#include <vector>

namespace rovezizi {

// Reads the lines of a stream a block at a time and gives each as a view
// into its block: the lines that ConfigRecord::readLine gives with a line
// feed as the delimiter (every other character, a carriage return or a zero
// byte included, is kept; a last line without a line feed is a line; lines
// of any length are given whole), without copying each into a string of its
// own. For a reader that looks at most lines only briefly. Never changes the
// stream but by reading it; a read error leaves the stream's bad bit set.
class BlockLineReader {
public:
    // The size of a block; a longer line makes its block grow to hold it.
    static constexpr std::size_t kBlockSize = std::size_t{64} * 1024;

    // Reads from `input`, which must outlive the reader, in blocks of
    // `blockSize` characters (at least 1).
    explicit BlockLineReader(std::istream& input, std::size_t blockSize = kBlockSize);

    // The next line in `line`, without its line feed, valid up to the next
    // call. False at the end of the input and on a read error (the line
    // read in part is then not given); the stream's state tells which.
    bool next(std::string_view& line);

private:
    // Moves the unread part to the front of the block, grows the block when
    // that part fills it, and reads more behind it. False when nothing more
    // could be read.
    bool refill();

    std::istream& input_;
    std::vector<char> block_;
    std::size_t begin_ = 0;    // the first character not yet given
    std::size_t end_ = 0;      // the end of what the block holds
    std::size_t scanned_ = 0;  // the unread part up to here holds no line feed
};

}  // namespace rovezizi

#endif
