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
// file reopened by name. Bytes are gathered in a buffer of 64 KiB and written
// when it is full and by writeOut(). A flush (pubsync), which the jobs ask
// for after every line, writes the gathered bytes out at once only where a
// reader may follow them as they come -- a FIFO, a device, a console, any
// file that is not a regular one; a regular file is handed to the system in
// whole blocks, since no reader sees it before the job has finished it. In
// text mode every line feed is written as the platform's line end, as a
// text-mode file stream does. The first failed write is kept (failure()) and
// makes the stream fail at the latest when it next writes out what it
// gathered; nothing is written after it.
// The handle is not owned and must outlive the buffer.
class FileOutputBuffer : public std::streambuf {
public:
    enum class Mode { text, binary };

    FileOutputBuffer(FileHandle& file, Mode mode);
    FileOutputBuffer(const FileOutputBuffer&) = delete;
    FileOutputBuffer& operator=(const FileOutputBuffer&) = delete;

    // Why writing failed; success while every write went through.
    const Status& failure() const { return failure_; }

    // Writes everything gathered so far to the file, whatever kind of file
    // it is: at the end of a job's writing, and before a failed job leaves
    // the file as written so far. False once any write has failed.
    bool writeOut();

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
    // A flush writes out at once (the file is no regular file); otherwise
    // only a full buffer and writeOut() do.
    bool writesEachFlush_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    Status failure_;
};

}  // namespace rovezizi

#endif
