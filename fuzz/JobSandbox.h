#ifndef ROVEZIZI_FUZZ_JOBSANDBOX_H
#define ROVEZIZI_FUZZ_JOBSANDBOX_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace rovezizi::fuzz {

// Where the job targets run: a fresh folder of the process's own (the
// current folder from the first use on), the diagnostic log switched on, and
// the scripted pricing library loaded by the name the jobs load it by.
//
// A job input is parts separated by the line "%%": first a script, one
// line per instruction, then the files of the job. Script lines:
//   C|result|symbol|thousand|decimal|raw   the currency answer
//   P|result|hwma|wsu|error|raw            a queued product answer (p: the default)
//   F|result|prices|error|raw              a queued feature answer (f: the default)
//   E|length                               the error buffer's length
//   E|null|length                          no error buffer, and that length
//   R                                      the job replaces its input (no output name)
// Unknown lines are ignored; missing fields read as empty texts and 0.
class JobSandbox {
public:
    // The one sandbox of the process, made on first use; its folder goes
    // when the process ends normally.
    static JobSandbox& instance();
    ~JobSandbox();
    JobSandbox(const JobSandbox&) = delete;
    JobSandbox& operator=(const JobSandbox&) = delete;

    // The parts of an input, the script already played: the remaining parts
    // in order (at least `count`, empty ones added).
    std::vector<std::string> begin(const std::string& input, std::size_t count);

    // Whether the script asked the job to replace its input.
    bool inPlace() const { return inPlace_; }

    // The error buffer the script asked for: null, or `errorLength()` bytes
    // (none when the length is 0 or negative) of a buffer allocated to that
    // exact size, so that writing past it is caught.
    char* errorBuffer() { return buffer_.get(); }
    int errorLength() const { return errorLength_; }

    // After a job: the result and the buffer obey the contract of the
    // exports, or the process stops. -1 must come with a non-empty text
    // whenever the buffer had room for one, never with an internal error;
    // a buffer must hold a zero byte within its length.
    void checkResult(int result) const;

private:
    JobSandbox();
    void play(const std::string& script);

    std::string folder_;
    bool inPlace_ = false;
    bool nullBuffer_ = false;
    int errorLength_ = 0;
    std::unique_ptr<char[]> buffer_;
    std::size_t bufferSize_ = 0;
};

// The checks after a job that writes "out.txt" (or, in place, "quote.txt")
// from "quote.txt" (whose content was `quote`) and the configuration
// `configName` (whose content was `config`): the result and buffer obey the
// contract, the configuration is unchanged, a success is never 0 and has its
// output, and the quote changes only when the job succeeded in place.
void checkQuoteJob(const JobSandbox& sandbox, int result, const std::string& configName,
                   const std::string& config, const std::string& quote);

// Writes `content` to `name` byte for byte.
void writeBytes(const std::string& name, const std::string& content);

// The whole content of `name`; `exists` tells whether it could be read.
std::string readBytes(const std::string& name, bool* exists = nullptr);

// Stops the process (a finding) when `condition` is false.
void require(bool condition, const char* what);

}  // namespace rovezizi::fuzz

#endif
