#ifndef ROVEZIZI_PLATFORM_FILEOUTPUTBUFFER_H
#define ROVEZIZI_PLATFORM_FILEOUTPUTBUFFER_H

#include <cstddef>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Status.h"

namespace rovezizi {

// A std::streambuf that writes into an open FileHandle, so that the jobs'
// stream writers write into the very file that was created for them, never a
// file reopened by name. Bytes are gathered in a buffer and written when it is
// full or on flush (pubsync). In text mode every line feed is written as the
// platform's line end, as a text-mode file stream does. The first failed write
// is kept (failure()) and makes the stream fail at the latest when it next
// writes out what it gathered (a flush); nothing is written after it.
// The handle is not owned and must outlive the buffer.
class FileOutputBuffer : public std::streambuf {
public:
    enum class Mode { text, binary };

    FileOutputBuffer(FileHandle& file, Mode mode);
    FileOutputBuffer(const FileOutputBuffer&) = delete;
    FileOutputBuffer& operator=(const FileOutputBuffer&) = delete;

    // Why writing failed; success while every write went through.
    const Status& failure() const { return failure_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char_type* data, std::streamsize count) override;
    int sync() override;

private:
    bool writePending();
    bool append(const char* data, std::size_t size);

    FileHandle& file_;
    // Line feeds become the platform's line ends (text mode where a line end
    // is more than a line feed): each byte is looked at. Otherwise the bytes
    // gather in the stream's own put area, and a put is a copy.
    bool translates_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    Status failure_;
};

}  // namespace rovezizi

#endif
