#include "platform/FileOutputBuffer.h"

#include <cstring>

namespace rovezizi {
namespace {

// Large enough that a job's longest records go out in one write.
constexpr std::size_t kBufferSize = 65536;

}  // namespace

FileOutputBuffer::FileOutputBuffer(FileHandle& file, Mode mode)
    : file_(file), mode_(mode), buffer_(kBufferSize) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool FileOutputBuffer::writePending() {
    const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    if (!failure_.ok()) return false;
    if (pending > 0) failure_ = file_.write(buffer_.data(), pending);
    return failure_.ok();
}

bool FileOutputBuffer::put(char c) {
    if (pptr() == epptr() && !writePending()) return false;
    *pptr() = c;
    pbump(1);
    return true;
}

FileOutputBuffer::int_type FileOutputBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return writePending() ? traits_type::not_eof(c) : traits_type::eof();
    }
    const char each = traits_type::to_char_type(c);
    if (mode_ == Mode::text && each == '\n') {
        for (const char* end = textLineEnd(); *end != '\0'; ++end) {
            if (!put(*end)) return traits_type::eof();
        }
        return c;
    }
    return put(each) ? c : traits_type::eof();
}

std::streamsize FileOutputBuffer::xsputn(const char_type* data, std::streamsize count) {
    std::streamsize done = 0;
    while (done < count) {
        if (!failure_.ok()) return done;
        const char* from = data + done;
        std::size_t run = static_cast<std::size_t>(count - done);
        // A line feed in text mode goes through overflow for its line end.
        if (mode_ == Mode::text) {
            const void* feed = std::memchr(from, '\n', run);
            if (feed == from) {
                if (traits_type::eq_int_type(overflow('\n'), traits_type::eof())) return done;
                ++done;
                continue;
            }
            if (feed != nullptr)
                run = static_cast<std::size_t>(static_cast<const char*>(feed) - from);
        }
        const std::size_t room = static_cast<std::size_t>(epptr() - pptr());
        if (room == 0) {
            if (!writePending()) return done;
            continue;
        }
        const std::size_t taken = run < room ? run : room;
        std::memcpy(pptr(), from, taken);
        pbump(static_cast<int>(taken));
        done += static_cast<std::streamsize>(taken);
    }
    return done;
}

int FileOutputBuffer::sync() {
    return writePending() ? 0 : -1;
}

}  // namespace rovezizi
