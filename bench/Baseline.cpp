// rovezizi-bench-baseline: the work that no job can avoid, to measure the
// jobs against. `copy IN OUT` reads every line of IN and writes it to OUT
// with a flush after each line, the I/O of a job that writes a file record
// by record; `read IN` only reads the lines. Several steps run one after the
// other in one process, as a job that reads and writes several files does.
#include <cstdio>
#include <fstream>
#include <string>

namespace {

const char* const kUsage = "usage: rovezizi-bench-baseline (read IN | copy IN OUT)...\n";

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

bool copyLines(const std::string& inputName, const std::string& outputName, std::size_t& lines) {
    std::ifstream input(inputName);
    if (!input) return failed("open", inputName);
    std::ofstream output(outputName, std::ios::out | std::ios::trunc);
    if (!output) return failed("create", outputName);
    std::string line;
    while (std::getline(input, line)) {
        output.write(line.data(), static_cast<std::streamsize>(line.size()));
        output.put('\n');
        output.flush();
        ++lines;
    }
    output.close();
    if (input.bad()) return failed("read", inputName);
    return !output.fail() || failed("write", outputName);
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
        } else if (step == "copy" && i + 2 < argc) {
            if (!copyLines(argv[i + 1], argv[i + 2], lines)) return 1;
            i += 3;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    std::printf("%zu lines\n", lines);
    return 0;
}
