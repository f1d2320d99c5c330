#ifndef ROVEZIZI_PLATFORM_INPUTFILE_H
#define ROVEZIZI_PLATFORM_INPUTFILE_H

#include <ext/stdio_filebuf.h>
#include <istream>
#include <memory>
#include <string>

#include "platform/FileSystem.h"
#include "platform/Status.h"

namespace rovezizi {

// A file a job reads, as a text-mode input stream (line ends read as a
// file stream in text mode reads them). It is opened without waiting, so
// that a FIFO or a device never holds the job, and it must be a regular
// file. Its status is taken from the open file itself, so that what the job
// compares later is the file it reads, whatever happens to its name.
class InputFile : public std::istream {
public:
    InputFile();
    ~InputFile() override;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Opens `name` for reading; a symbolic link at it is followed unless
    // `followLinks` is false. Fails (nothing open) for a name that cannot be
    // opened and for anything that is no regular file (a folder, a FIFO, a
    // device, a socket).
    Status open(const std::string& name, bool followLinks);

    bool isOpen() const { return buffer_ != nullptr; }

    // The open file's status as it was when it was opened.
    const FileStatus& status() const { return status_; }

    // Closes the file; the stream then reads nothing.
    void close();

private:
    std::unique_ptr<__gnu_cxx::stdio_filebuf<char>> buffer_;
    FileStatus status_;
};

}  // namespace rovezizi

#endif
