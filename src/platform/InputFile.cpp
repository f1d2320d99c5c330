/*
 * Opens a regular file, takes its status, then moves its descriptor into a buffer that the stream
 * reads from; the stream is bad whenever no buffer is attached.
 */
#include "platform/InputFile.h"

#include <cstdio>
#include <utility>

namespace rovezizi {

InputFile::InputFile() : std::istream(nullptr) {
    setstate(std::ios_base::badbit);
}

InputFile::~InputFile() {
    close();
}

Status InputFile::open(const std::string& name, bool followLinks) {
    close();
    Result<FileHandle> file = openRegularForReading(name, followLinks);
    if (!file.ok()) return file.status;
    const Result<FileStatus> status = file.value.status();
    if (!status.ok()) return status.status;
    // The status is read before this, since the handle gives its descriptor away here.
    const int descriptor = runtimeDescriptorOf(std::move(file.value));
    if (descriptor < 0) return Status::failure("open '" + name + "': no descriptor");
    // BUFSIZ as the file stream takes it: the readers above gather their
    // own blocks.
    buffer_ =
        std::make_unique<__gnu_cxx::stdio_filebuf<char>>(descriptor, std::ios_base::in, BUFSIZ);
    status_ = status.value;
    rdbuf(buffer_.get());
    clear();
    return Status();
}

void InputFile::close() {
    if (!buffer_) return;
    // Detached first, so that the stream never points at a destroyed buffer.
    rdbuf(nullptr);
    setstate(std::ios_base::badbit);
    buffer_.reset();
}

}  // namespace rovezizi
