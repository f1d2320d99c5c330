#ifndef ROVEZIZI_LOG_DIAGNOSTICLOG_H
#define ROVEZIZI_LOG_DIAGNOSTICLOG_H

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/AppendFile.h"

namespace rovezizi {

// The diagnostic log: an optional plain-text trace in the file rovezizi.log of
// the host's current folder, switched on by the registry value LOGGING under
// HKEY_CURRENT_USER\Software\Tolvane\Ostrel\Primset\VARNOK. Its state is
// process-wide and has no lock of its own: it is used only by jobs, and the
// job lock (platform/JobLock.h) lets one job run at a time.

// The file name of the log in the current folder.
inline constexpr const char* kLogFileName = "rovezizi.log";

// Reads the switch. "ON" in any letter case turns logging on for this job and,
// the first time in the process, initialises the log (its old file is
// deleted). Anything else (also a missing key) turns logging off and leaves
// the file alone.
void checkLoggingSwitch();

// Fixes the log file name (its first 126 characters) and deletes any file of
// that name; a failed deletion is ignored.
void initLog(const char* name);

// True while this job's lines reach the log: it was initialised, the switch
// was on at the last check and no line was refused since. The one question
// a job asks before it does work only the log would show.
bool loggingOn();

// Appends `text` to the log file exactly as given (never read as a format).
// Gives false when logging is off or the file cannot be opened for appending.
// A link at the log's name (symbolic or hard, dangling or not) or anything but
// a plain file there is never written through: the line is dropped and the
// log stays off until the next switch check.
bool logLine(const std::string& text);

// The part of a source path after its last backslash, slash or colon.
const char* sourceBaseName(const char* path);

// A one-step line "[file(line)]: message\n".
void logMessage(const char* sourceFile, int sourceLine, const std::string& message);

// A composed line: the location prefix, then `format` filled with the
// arguments. Lines of any length are written whole.
void logComposed(const char* sourceFile, int sourceLine, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;

// A composed line followed by " Elapsed time: %f secs.\n" with `seconds`.
void logComposedElapsed(const char* sourceFile, int sourceLine, double seconds, const char* format,
                        ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 4, 5)))
#endif
    ;

// One composed line written in pieces through one open of the log file, for
// a line too long to be held whole (the class dump): the location prefix,
// then every piece in order, at most a buffer of 51,200 bytes held at a time;
// the line ends when the object goes. The pieces are written exactly as
// given. A link at the log's name turns the log off as logLine does, and a
// line whose open or write fails loses its remaining pieces. No other line
// may be logged while one is open.
class StreamedLogLine {
public:
    // Opens the log and starts the line with "[file(line)]: "; while logging
    // is off, the line and its pieces are dropped.
    StreamedLogLine(const char* sourceFile, int sourceLine);
    StreamedLogLine(const StreamedLogLine&) = delete;
    StreamedLogLine& operator=(const StreamedLogLine&) = delete;
    // Writes what is held and closes the log file.
    ~StreamedLogLine();

    // Appends the next piece of the line.
    void append(std::string_view piece);

private:
    // Writes what the buffer holds and empties it.
    void writeHeld();

    AppendingFile file_;
    bool writing_ = false;
};

// Measures a job's processor time from its entry line on.
class JobClock {
public:
    // Reads the clock now.
    void start();
    // Seconds of processor time since start().
    double elapsedSeconds() const;

private:
    std::uint32_t startReading_ = 0;
};

}  // namespace rovezizi

#define ROVEZIZI_LOG(message) ::rovezizi::logMessage(__FILE__, __LINE__, (message))
#define ROVEZIZI_LOGF(...) ::rovezizi::logComposed(__FILE__, __LINE__, __VA_ARGS__)
#define ROVEZIZI_LOGF_ELAPSED(seconds, ...) \
    ::rovezizi::logComposedElapsed(__FILE__, __LINE__, (seconds), __VA_ARGS__)

#endif
