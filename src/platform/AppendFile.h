#ifndef ROVEZIZI_PLATFORM_APPENDFILE_H
#define ROVEZIZI_PLATFORM_APPENDFILE_H

#include <string>
#include <string_view>

namespace rovezizi {

// How an append ended.
enum class AppendOutcome {
    Appended,  // the whole text was written at the end of the file
    Failed,    // the file could not be opened, created or written
    Refused,   // the name is a link or no plain file: nothing was written
};

// A file opened once for appending and written in pieces, each at the end of
// the file, until it is closed. Line feeds are written as the platform's line
// ends (a carriage return and a line feed on Windows), as a file opened in
// text mode would have them.
//
// It never writes through a link: a symbolic link at the name (dangling or
// not) is not followed and nothing is created at its target, and a file with
// more than one link, a folder, a FIFO or a device is not written (opening it
// never blocks); all of these are refused.
class AppendingFile {
public:
    AppendingFile() = default;
    AppendingFile(const AppendingFile&) = delete;
    AppendingFile& operator=(const AppendingFile&) = delete;
    // Closes the file when it is still open.
    ~AppendingFile();

    // Opens `name` for appending, creating it when it is missing (with the
    // mode new files get by default). Appended when the file is open and
    // nothing is written yet; Refused for a link or anything but a plain
    // file of its own, Failed when it cannot be opened; then nothing is open.
    AppendOutcome open(const std::string& name);

    // Appends `text` at the end of the open file. False when no file is open
    // or the text could not be written whole.
    bool append(std::string_view text);

    // Closes the file. False when a write since open() failed or the close
    // did; true for a file that was never opened.
    bool close();

private:
#if defined(_WIN32)
    void* handle_ = nullptr;  // the open file's HANDLE
#else
    int handle_ = -1;  // the open file's descriptor
#endif
    bool failed_ = false;
};

// Appends `text` at the end of the file `name` through one AppendingFile and
// closes it again, so that another process may read the file between two
// appends.
AppendOutcome appendToFile(const std::string& name, std::string_view text);

}  // namespace rovezizi

#endif
