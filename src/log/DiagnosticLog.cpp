#include "log/DiagnosticLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/AppendFile.h"
#include "platform/ProcessClock.h"
#include "platform/Registry.h"

namespace rovezizi {
namespace {

// The process-wide log state.
int loggingDisabled = 0;
int logInitialisedFlag = 0;
char logFileName[128] = {0};
// Every line is formatted here before it is appended; it starts at 51,200
// bytes and grows for a longer line, so that no line is ever cut.
std::string logBuffer;

constexpr const char* kSwitchKey = "Software\\Tolvane\\Ostrel\\Primset\\VARNOK";
constexpr const char* kSwitchValue = "LOGGING";
constexpr std::size_t kLogBufferSize = 51200;

bool isSwitchOn(const std::string& value) {
    return value.size() == 2 && (value[0] == 'O' || value[0] == 'o') &&
           (value[1] == 'N' || value[1] == 'n');
}

void appendFormatted(std::string& buffer, const char* format, std::va_list arguments) {
    std::va_list copy;
    va_copy(copy, arguments);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed <= 0) return;
    const std::size_t oldSize = buffer.size();
    buffer.resize(oldSize + static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(&buffer[oldSize], static_cast<std::size_t>(needed) + 1, format, arguments);
    buffer.resize(oldSize + static_cast<std::size_t>(needed));
}

void startLine(const char* sourceFile, int sourceLine) {
    if (logBuffer.capacity() < kLogBufferSize) logBuffer.reserve(kLogBufferSize);
    logBuffer.clear();
    logBuffer += '[';
    logBuffer += sourceBaseName(sourceFile);
    logBuffer += '(';
    logBuffer += std::to_string(sourceLine);
    logBuffer += ")]: ";
}

// Starts a line in the buffer and fills `format` with `arguments` behind it.
void composeLine(const char* sourceFile, int sourceLine, const char* format,
                 std::va_list arguments) {
    startLine(sourceFile, sourceLine);
    appendFormatted(logBuffer, format, arguments);
}

// Whether the log took a line that ended with `outcome`.
bool tookLine(AppendOutcome outcome) {
    switch (outcome) {
        case AppendOutcome::Appended:
            return true;
        case AppendOutcome::Refused:
            // A link (or anything but the log's own plain file) stands at the
            // log's name: nothing of this job is written through it, also
            // after it went away; the next job's switch check starts anew.
            loggingDisabled = 1;
            return false;
        case AppendOutcome::Failed:
            break;
    }
    return false;
}

}  // namespace

void checkLoggingSwitch() {
    if (isSwitchOn(readRegistryString(RegistryRoot::CurrentUser, kSwitchKey, kSwitchValue))) {
        loggingDisabled = 0;
        if (logInitialisedFlag == 0) {
            initLog(kLogFileName);
            logInitialisedFlag = 1;
        }
    } else {
        loggingDisabled = 1;
    }
}

void initLog(const char* name) {
    std::snprintf(logFileName, sizeof logFileName - 1, "%s", name);
    // Removes the name only: a link there goes, its target stays untouched.
    std::remove(logFileName);
}

bool loggingOn() {
    return logInitialisedFlag != 0 && loggingDisabled == 0 && logFileName[0] != '\0';
}

bool logLine(const std::string& text) {
    if (loggingDisabled != 0 || logFileName[0] == '\0') return false;
    return tookLine(appendToFile(logFileName, text));
}

const char* sourceBaseName(const char* path) {
    const char* base = path;
    for (const char* p = path; *p != '\0'; ++p) {
        if (*p == '\\' || *p == '/' || *p == ':') base = p + 1;
    }
    return base;
}

void logMessage(const char* sourceFile, int sourceLine, const std::string& message) {
    if (loggingDisabled != 0) return;
    startLine(sourceFile, sourceLine);
    logBuffer += message;
    logBuffer += '\n';
    logLine(logBuffer);
}

void logComposed(const char* sourceFile, int sourceLine, const char* format, ...) {
    if (loggingDisabled != 0) return;
    std::va_list arguments;
    va_start(arguments, format);
    composeLine(sourceFile, sourceLine, format, arguments);
    va_end(arguments);
    logLine(logBuffer);
}

void logComposedElapsed(const char* sourceFile, int sourceLine, double seconds, const char* format,
                        ...) {
    if (loggingDisabled != 0) return;
    std::va_list arguments;
    va_start(arguments, format);
    composeLine(sourceFile, sourceLine, format, arguments);
    va_end(arguments);
    char elapsed[64];
    std::snprintf(elapsed, sizeof elapsed, " Elapsed time: %f secs.\n", seconds);
    logBuffer += elapsed;
    logLine(logBuffer);
}

StreamedLogLine::StreamedLogLine(const char* sourceFile, int sourceLine) {
    if (!loggingOn()) return;
    writing_ = tookLine(file_.open(logFileName));
    if (writing_) startLine(sourceFile, sourceLine);
}

StreamedLogLine::~StreamedLogLine() {
    if (!writing_) return;
    writeHeld();
    static_cast<void>(file_.close());  // a line cut by a failed write stays as far as it got
}

void StreamedLogLine::append(std::string_view piece) {
    if (!writing_) return;
    if (logBuffer.size() + piece.size() > kLogBufferSize) {
        writeHeld();
        // A piece the buffer cannot hold goes straight to the file.
        if (piece.size() >= kLogBufferSize) {
            writing_ = writing_ && file_.append(piece);
            return;
        }
    }
    logBuffer += piece;
}

void StreamedLogLine::writeHeld() {
    writing_ = writing_ && file_.append(logBuffer);
    logBuffer.clear();
}

void JobClock::start() {
    startReading_ = processorClock();
}

double JobClock::elapsedSeconds() const {
    return clockSecondsBetween(startReading_, processorClock());
}

}  // namespace rovezizi
