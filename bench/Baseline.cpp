// rovezizi-bench-baseline: the work that no job can avoid, to measure the
// jobs against. `copy IN OUT` reads every line of IN and writes it to OUT
// with a flush after each line, the I/O of a job that hands each record to
// the system on its own, and then flushes OUT and its folder to the disk, as
// a job does before its output counts as written; `stream IN OUT` is the
// same copy with the lines gathered in the stream's buffer and written in
// blocks (IN then being the very file the job writes, so that the copier
// writes its bytes); `read IN` only reads the lines. Several steps run one
// after the other in one process, as a job that reads and writes several
// files does.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

const char* const kUsage =
    "usage: rovezizi-bench-baseline (read IN | copy IN OUT | stream IN OUT)...\n";

bool failed(const char* what, const std::string& name) {
    std::fprintf(stderr, "rovezizi-bench-baseline: cannot %s %s\n", what, name.c_str());
    return false;
}

bool readLines(const std::string& inputName, std::size_t& lines) {
    std::ifstream input(inputName);
    if (!input) return failed("open", inputName);
    std::string line;
    while (std::getline(input, line)) ++lines;
    return !input.bad() || failed("read", inputName);
}

// Flushes what was written to `name` to the disk: opened again after the
// stream closed it, since a stream gives no descriptor of its own.
bool flushToDisk(const std::string& name, int flags) {
    const int descriptor = ::open(name.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool flushed = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && flushed;
}

std::string folderOf(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

// How a copy hands its lines to the system.
enum class Flushing { eachLine, blocks };

bool copyLines(const std::string& inputName, const std::string& outputName, Flushing flushing,
               std::size_t& lines) {
    std::ifstream input(inputName);
    if (!input) return failed("open", inputName);
    std::ofstream output(outputName, std::ios::out | std::ios::trunc);
    if (!output) return failed("create", outputName);
    std::string line;
    while (std::getline(input, line)) {
        output.write(line.data(), static_cast<std::streamsize>(line.size()));
        output.put('\n');
        if (flushing == Flushing::eachLine) output.flush();
        ++lines;
    }
    output.close();
    if (input.bad()) return failed("read", inputName);
    if (output.fail()) return failed("write", outputName);
    // The job's file, then the folder that holds its new entry; a folder
    // that refuses to be flushed is passed over, as the job does.
    if (!flushToDisk(outputName, O_WRONLY)) return failed("flush", outputName);
    flushToDisk(folderOf(outputName), O_RDONLY | O_DIRECTORY);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::size_t lines = 0;
    for (int i = 1; i < argc;) {
        const std::string step = argv[i];
        if (step == "read" && i + 1 < argc) {
            if (!readLines(argv[i + 1], lines)) return 1;
            i += 2;
        } else if ((step == "copy" || step == "stream") && i + 2 < argc) {
            const Flushing flushing = step == "copy" ? Flushing::eachLine : Flushing::blocks;
            if (!copyLines(argv[i + 1], argv[i + 2], flushing, lines)) return 1;
            i += 3;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    std::printf("%zu lines\n", lines);
    return 0;
}
