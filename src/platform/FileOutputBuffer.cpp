#include "platform/FileOutputBuffer.h"

#include <cstring>

namespace rovezizi {
namespace {

// Large enough that a job's longest records go out in one write, and that a
// regular file is handed to the system in few calls.
constexpr std::size_t kBufferSize = 65536;

// A file whose kind cannot be told is treated as one a reader may follow.
bool isRegularFile(const FileHandle& file) {
    const Result<FileStatus> status = file.status();
    return status.ok() && status.value.kind == FileKind::regular;
}

}  // namespace

// While line feeds are translated the stream's own put area stays empty, so
// that every byte passes through overflow or xsputn.
FileOutputBuffer::FileOutputBuffer(FileHandle& file, Mode mode)
    : file_(file),
      translates_(mode == Mode::text && std::strcmp(textLineEnd(), "\n") != 0),
      writesEachFlush_(!isRegularFile(file)),
      buffer_(kBufferSize) {
    if (!translates_) setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// Empties the buffer before it writes, so bytes gathered when a write fails are dropped. The first
// failure stays in failure_ and stops every later write.
bool FileOutputBuffer::writePending() {
    const std::size_t pending = translates_ ? used_ : static_cast<std::size_t>(pptr() - pbase());
    used_ = 0;
    if (!translates_) setp(buffer_.data(), buffer_.data() + buffer_.size());
    if (!failure_.ok()) return false;
    if (pending > 0) failure_ = file_.write(buffer_.data(), pending);
    return failure_.ok();
}

bool FileOutputBuffer::append(const char* data, std::size_t size) {
    while (size > 0) {
        // A block that is exactly full waits here until more bytes come or a sync writes it.
        if (used_ == buffer_.size() && !writePending()) return false;
        const std::size_t room = buffer_.size() - used_;
        const std::size_t taken = size < room ? size : room;
        std::memcpy(buffer_.data() + used_, data, taken);
        used_ += taken;
        data += taken;
        size -= taken;
    }
    return failure_.ok();
}

FileOutputBuffer::int_type FileOutputBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        // End-of-file carries no byte: it only writes out what is pending, and not_eof turns it
        // into a value that means success.
        return writePending() ? traits_type::not_eof(c) : traits_type::eof();
    }
    const char each = traits_type::to_char_type(c);
    // A single byte takes the same way as a block, so a lone line feed is translated too.
    if (translates_) return xsputn(&each, 1) == 1 ? c : traits_type::eof();
    // The put area is full.
    if (!writePending()) return traits_type::eof();
    *pptr() = each;
    pbump(1);
    return c;
}

std::streamsize FileOutputBuffer::xsputn(const char_type* data, std::streamsize count) {
    const std::size_t size = static_cast<std::size_t>(count);
    if (!translates_) {
        std::size_t done = 0;
        while (done < size) {
            // From an empty buffer, 200000 bytes go out as three blocks of 65536, and the last
            // 3392 stay pending.
            if (pptr() == epptr() && !writePending()) return static_cast<std::streamsize>(done);
            const auto room = static_cast<std::size_t>(epptr() - pptr());
            const std::size_t taken = size - done < room ? size - done : room;
            std::memcpy(pptr(), data + done, taken);
            pbump(static_cast<int>(taken));
            done += taken;
        }
        return count;
    }
    const char* lineEnd = textLineEnd();
    const std::size_t lineEndSize = std::strlen(lineEnd);
    std::size_t done = 0;
    while (done < size) {
        // Each pass copies the run before the next line feed and then the line end in its place.
        // In "a\n\nb" the second run is empty and only a line end is added.
        const void* feed = std::memchr(data + done, '\n', size - done);
        const std::size_t run =
            feed == nullptr
                ? size - done
                : static_cast<std::size_t>(static_cast<const char*>(feed) - (data + done));
        if (!append(data + done, run)) return 0;
        done += run;
        if (feed == nullptr) break;
        if (!append(lineEnd, lineEndSize)) return 0;
        ++done;
    }
    return count;
}

bool FileOutputBuffer::writeOut() {
    return writePending();
}

int FileOutputBuffer::sync() {
    if (writesEachFlush_) return writePending() ? 0 : -1;
    return failure_.ok() ? 0 : -1;
}

}  // namespace rovezizi
