#ifndef ROVEZIZI_JOB_JOBSTATE_H
#define ROVEZIZI_JOB_JOBSTATE_H

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "job/JobOutput.h"
#include "platform/FileSystem.h"
#include "platform/InputFile.h"
#include "records/BlockLineReader.h"

namespace rovezizi {

class ConfigRecord;

// Is handed every record a job writes through JobState::writeRecord, in the
// order written: a model of a file built as the file is written, instead of
// reading the file back.
class RecordTee {
public:
    virtual ~RecordTee() = default;
    // `record` as written, without its line end.
    virtual void take(std::string_view record) = 0;
};

// What one job knows about its own run: its record counters, its error text
// and the file and record operations through which it reads and writes. One
// per job, private to it. The error text is sticky: an operation that fails
// stores its text (the last one stored wins) and the job turns a non-empty
// text into -1.
class JobState {
public:
    // Whether the job's steps read the log switch: a job of the library
    // does; a reading for a program of its own (the price report) leaves
    // the switch, and so the log file, alone.
    enum class LogSwitch { read, leftAlone };

    explicit JobState(LogSwitch logSwitch = LogSwitch::read) : logSwitch_(logSwitch) {}
    JobState(const JobState&) = delete;
    JobState& operator=(const JobState&) = delete;

    // Reads the logging switch (unless it is left alone) and zeroes both
    // counters; the error text is kept, so an error of an earlier step
    // survives.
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

    // Opens a file for reading in text mode, without waiting; on failure
    // (also for a null name, and for anything that is no regular file) it
    // stores "Unable to open file <name>" and gives false. The input that the
    // planned output replaces is opened by the name planned (its links
    // resolved) and must be the file locked then, unchanged. A file that the
    // job only reads must not be one that an interrupted copy may have cut
    // short (the text names both files).
    bool openInput(const char* fileName, InputFile& input);

    // Decides how the result of a job that reads `inputName` (and
    // `otherInputs`) and writes `outputName` reaches its file
    // (JobOutput::plan), before anything is written. A null or empty output
    // name, or another name of the input, replaces the input in place; an
    // output that names one of `otherInputs` is refused. Failures are stored
    // as the error text. Remembers the input that the output replaces, for
    // openInput.
    bool planOutput(JobOutput& output, const char* inputName, const char* outputName,
                    const std::vector<std::string>& otherInputs);

    // Stores "The output '<name>' names an input of the job" and gives false
    // when `outputName` names one of `inputs` (in any form).
    bool checkOutputApart(const std::string& outputName, const std::vector<std::string>& inputs);

    // Creates the file that `output` writes; stores "Unable to open file
    // <name>" when it cannot be made.
    bool openOutput(JobOutput& output);

    // Reads the next line into `record` and counts it in recsIn. A last line
    // without a line end is a line. False at end of file or on a read error.
    bool readRecord(std::istream& input, ConfigRecord& record);

    // Reads the next line of `lines` into `line`, a view valid until the
    // next read, and counts it in recsIn: the lines readRecord reads. False
    // at end of file or on a read error.
    bool readLine(BlockLineReader& lines, std::string_view& line) {
        if (!lines.next(line)) return false;
        ++recsIn;
        return true;
    }

    // After a reading loop: a stream that stopped on a read error rather than
    // at the end of the file stores "Unable to read file <name>" and gives false.
    bool checkReadComplete(const std::istream& input, const std::string& fileName);

    // Every record written from now on is also handed to `tee` (none:
    // nullptr); reset() keeps it. The tee must outlive its use.
    void setRecordTee(RecordTee* tee) { recordTee_ = tee; }
    RecordTee* recordTee() const { return recordTee_; }

    // Writes `text` whole (a zero byte read from the input included) and a
    // line end, flushes and counts it in recsOut; hands it to the record tee. False, with "Unable
    // to write file <name>" stored, when the stream could not take it (a full disk, a device
    // error).
    bool writeRecord(std::ostream& output, std::string_view text, const std::string& fileName);

    // Ends the job's writing of `output`: with no error pending its result
    // is put in place (JobOutput::commit) and a failure of that is stored;
    // with an error pending, or after a failed commit, the output is
    // abandoned (JobOutput::abandon). True when the result is in place.
    bool finishOutput(JobOutput& output);

    std::int32_t recsIn = 0;
    std::int32_t recsOut = 0;

private:
    LogSwitch logSwitch_;
    std::string errorText_;
    RecordTee* recordTee_ = nullptr;
    // The input that the planned output replaces (as the caller named it),
    // the name it was planned as, and its status then; empty when none.
    std::string replacedInput_;
    std::string replacedTarget_;
    FileStatus replacedStatus_;
};

}  // namespace rovezizi

#endif
