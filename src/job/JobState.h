#ifndef ROVEZIZI_JOB_JOBSTATE_H
#define ROVEZIZI_JOB_JOBSTATE_H

#include <cstdint>
#include <fstream>
#include <iosfwd>
#include <string>
#include <string_view>

namespace rovezizi {

class ConfigRecord;

// What one job knows about its own run: its record counters, its error text
// and the file and record operations through which it reads and writes. One
// per job, private to it. The error text is sticky: an operation that fails
// stores its text (the last one stored wins) and the job turns a non-empty
// text into -1.
class JobState {
public:
    JobState() = default;
    JobState(const JobState&) = delete;
    JobState& operator=(const JobState&) = delete;

    // Reads the logging switch and zeroes both counters; the error text is
    // kept, so an error of an earlier step survives.
    void reset();

    // Replaces the error text and logs it as a one-step line.
    void setError(const std::string& text);
    // Replaces the error text without logging it (messages that the caller
    // logs in its own line).
    void storeError(const std::string& text) { errorText_ = text; }
    const std::string& errorText() const { return errorText_; }
    bool hasError() const { return !errorText_.empty(); }

    // Stores "File '<name>' does not have the expected header!".
    void reportBadHeader(const char* fileName);

    // Open a file in text mode; on failure (also for a null name) they store
    // "Unable to open file <name>" and give false.
    bool openInput(const char* fileName, std::ifstream& input);
    bool openOutput(const char* fileName, std::ofstream& output);
    // Both of the above; when the output fails the input is closed again.
    bool openFiles(const char* inputName, std::ifstream& input, const char* outputName,
                   std::ofstream& output);

    // Reads the next line into `record` and counts it in recsIn. A last line
    // without a line end is a line. False at end of file or on a read error.
    bool readRecord(std::istream& input, ConfigRecord& record);

    // After a reading loop: a stream that stopped on a read error rather than
    // at the end of the file stores "Unable to read file <name>" and gives false.
    bool checkReadComplete(const std::istream& input, const std::string& fileName);

    // Writes `text` whole (a zero byte read from the input included) and a
    // line end, flushes and counts it in recsOut. False, with "Unable to write
    // file <name>" stored, when the stream could not take it (a full disk, a
    // device error).
    bool writeRecord(std::ostream& output, std::string_view text, const std::string& fileName);

    // After writing: closes `output` and stores "Unable to write file <name>"
    // when no error is pending and the stream failed on the way. True when the
    // file was written whole.
    bool closeOutput(std::ofstream& output, const std::string& fileName);

    // Copies `source` over `destination` byte for byte. True only when every
    // byte was read, written and the destination closed without error.
    bool copyFile(const std::string& source, const std::string& destination);

    // Copies the finished temporary file over the input it replaces and
    // deletes it. When the copy fails the temporary file, the only complete
    // result, is kept, and the error text names it.
    bool replaceInputWith(const std::string& temporaryName, const std::string& inputName);

    std::int32_t recsIn = 0;
    std::int32_t recsOut = 0;

private:
    std::string errorText_;
};

}  // namespace rovezizi

#endif
