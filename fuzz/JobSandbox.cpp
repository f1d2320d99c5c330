/*
 * Runs the fuzzed jobs in a temporary folder and checks their results. The constructor sets up the
 * folder, the registry file and the scripted pricing library once per process. For each input,
 * begin clears the folder, plays the script and returns the file contents; the target then writes
 * the files, runs the job and calls the checks. Entry points into the pricing library are shared
 * by the whole process, while the error buffer is made anew for each input.
 */
#include "JobSandbox.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "FuzzInput.h"
#include "platform/DynamicLibrary.h"

namespace rovezizi::fuzz {
namespace {

// Any value but zero would do: a zero would make untouched bytes look like the end of an error
// text, and checkResult could not see that a terminator is missing.
const char kFill = 'x';
const int kDefaultErrorLength = 1024;
// Keeps a script from asking for a huge allocation: E|100000 gives a length of 65536.
const int kLargestErrorLength = 1 << 16;

using SetCurrency = void (*)(int, const char*, const char*, const char*, int);
using SetProduct = void (*)(int, const char*, const char*, const char*, int);
using SetFeature = void (*)(int, const char*, const char*, int);
using Reset = void (*)();

// Null until the JobSandbox constructor has filled them; playPricingLine calls them without a
// check.
struct ScriptEntryPoints {
    Reset reset = nullptr;
    SetCurrency currency = nullptr;
    SetProduct pushProduct = nullptr;
    SetProduct defaultProduct = nullptr;
    SetFeature pushFeature = nullptr;
    SetFeature defaultFeature = nullptr;
};

ScriptEntryPoints& entryPoints() {
    static ScriptEntryPoints points;
    return points;
}

template <typename Function>
Function entryPoint(LibraryHandle library, const char* name) {
    // A missing symbol stops the process with its own name as the finding. The address is then
    // copied bytewise, which avoids a direct cast from an object pointer to a function pointer.
    void* address = findSymbol(library, name);
    require(address != nullptr, name);
    Function function = nullptr;
    std::memcpy(&function, &address, sizeof function);
    return function;
}

// Text without leading digits reads as 0, and "12ab" as 12, so any script line gives usable
// arguments.
int number(const std::vector<std::string>& fields, std::size_t i) {
    return i < fields.size() ? static_cast<int>(std::strtol(fields[i].c_str(), nullptr, 10)) : 0;
}

// The pointer refers into fields and is valid only while that vector is unchanged.
const char* text(const std::vector<std::string>& fields, std::size_t i) {
    return i < fields.size() ? fields[i].c_str() : "";
}

// One line of the script that scripts the pricing library: its answers to
// the currency, product and feature calls.
void playPricingLine(const std::vector<std::string>& f) {
    ScriptEntryPoints& points = entryPoints();
    // The first field exists even for an empty line, because splitAt returns at least one part.
    const std::string& kind = f[0];
    if (kind == "C") {
        points.currency(number(f, 1), text(f, 2), text(f, 3), text(f, 4), number(f, 5));
    } else if (kind == "P" || kind == "p") {
        (kind == "P" ? points.pushProduct : points.defaultProduct)(
            number(f, 1), text(f, 2), text(f, 3), text(f, 4), number(f, 5));
    } else if (kind == "F" || kind == "f") {
        (kind == "F" ? points.pushFeature : points.defaultFeature)(number(f, 1), text(f, 2),
                                                                   text(f, 3), number(f, 4));
    }
}

}  // namespace

// Unlike assert, this also works in builds with NDEBUG; the abort makes the fuzzer keep the input
// that led here.
void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

void writeBytes(const std::string& name, const std::string& content) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Flushing inside the check brings out errors that buffering would otherwise hide until the
    // stream is closed.
    require(static_cast<bool>(out.flush()), "the sandbox cannot write its files");
}

std::string readBytes(const std::string& name, bool* exists) {
    std::ifstream in(name, std::ios::binary);
    // Recorded before any reading, since an empty file and a missing one both return an empty
    // text.
    if (exists != nullptr) *exists = static_cast<bool>(in);
    if (!in) return std::string();
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The unchanged files are compared by content. An in-place success is the one case where the quote
// is not compared, because the job is meant to change it.
void checkQuoteJob(const JobSandbox& sandbox, int result, const std::string& configName,
                   const std::string& config, const std::string& quote) {
    sandbox.checkResult(result);
    require(result != 0, "a quote with no system written reported as success");
    require(readBytes(configName) == config, "the job changed its configuration");
    bool written = false;
    readBytes("out.txt", &written);
    if (!sandbox.inPlace()) {
        require(readBytes("quote.txt") == quote, "the job changed its quote");
        if (result > 0) require(written, "success without an output file");
    } else if (result < 0) {
        require(readBytes("quote.txt") == quote, "a failed job changed its quote");
    }
}

JobSandbox& JobSandbox::instance() {
    static JobSandbox sandbox;
    return sandbox;
}

// The folder is entered before anything is written, and the registry path is absolute, so it holds
// whatever the current folder is. A failure in any step ends the process, so no target runs in a
// half-built sandbox.
JobSandbox::JobSandbox() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/rovezizi-fuzz-XXXXXX";
    // mkdtemp replaces the six X's in the text itself, so pattern holds the real folder name only
    // after this call.
    require(mkdtemp(pattern.data()) != nullptr, "no temporary folder");
    folder_ = pattern;
    require(chdir(folder_.c_str()) == 0, "cannot enter the temporary folder");
    const std::string registry = folder_ + "/registry.reg";
    writeBytes(registry,
               "Windows Registry Editor Version 5.00\n\n"
               "[HKEY_CURRENT_USER\\Software\\Tolvane\\Ostrel\\Primset\\VARNOK]\n"
               "\"LOGGING\"=\"ON\"\n");
    setenv("ROVEZIZI_REGISTRY", registry.c_str(), 1);

    LibraryHandle library = loadLibrary("HWMA_XQR_APIS");
    require(library != nullptr, "the scripted pricing library cannot be loaded");
    ScriptEntryPoints& points = entryPoints();
    points.reset = entryPoint<Reset>(library, "xqrScript_reset");
    points.currency = entryPoint<SetCurrency>(library, "xqrScript_setCurrency");
    points.pushProduct = entryPoint<SetProduct>(library, "xqrScript_pushProductAnswer");
    points.defaultProduct = entryPoint<SetProduct>(library, "xqrScript_setDefaultProductAnswer");
    points.pushFeature = entryPoint<SetFeature>(library, "xqrScript_pushFeatureAnswer");
    points.defaultFeature = entryPoint<SetFeature>(library, "xqrScript_setDefaultFeatureAnswer");
}

JobSandbox::~JobSandbox() {
    std::error_code ignored;
    // Leaves the folder before deleting it, as some systems refuse to remove a current folder.
    // Errors go into ignored because a destructor must not throw.
    std::filesystem::current_path(std::filesystem::temp_directory_path(ignored), ignored);
    std::filesystem::remove_all(folder_, ignored);
}

std::vector<std::string> JobSandbox::begin(const std::string& input, std::size_t count) {
    // Every file of the last run goes, the registry stays.
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        if (entry.path().filename() != "registry.reg") std::filesystem::remove_all(entry.path());
    }
    // With count 2, the input "R", "%%", "abc" on three lines plays R and returns "abc" and an
    // empty text. An input without the marker is all script, and its files are empty.
    std::vector<std::string> parts = splitAt(input, "\n%%\n");
    play(parts.front());
    parts.erase(parts.begin());
    while (parts.size() < count) parts.emplace_back();
    return parts;
}

void JobSandbox::play(const std::string& script) {
    // Answers and settings of the previous input are dropped first, so that a finding can be
    // repeated from its input alone.
    entryPoints().reset();
    inPlace_ = false;
    nullBuffer_ = false;
    errorLength_ = kDefaultErrorLength;
    for (const std::string& line : splitLines(script)) {
        const std::vector<std::string> f = splitAt(line, "|");
        if (f[0] == "E") {
            nullBuffer_ = f.size() > 1 && f[1] == "null";
            // The length is field 2 after "null" and field 1 otherwise: E|null|64 passes no buffer
            // but claims 64 bytes. Only the upper end is limited, so negative lengths reach the
            // job.
            errorLength_ = std::min(number(f, nullBuffer_ ? 2 : 1), kLargestErrorLength);
        } else if (f[0] == "R") {
            inPlace_ = true;
        } else {
            playPricingLine(f);
        }
    }
    // A length of 0 or less allocates nothing, yet errorLength_ keeps the scripted value for the
    // job.
    bufferSize_ = !nullBuffer_ && errorLength_ > 0 ? static_cast<std::size_t>(errorLength_) : 0;
    buffer_.reset(bufferSize_ == 0 ? nullptr : new char[bufferSize_]);
    if (bufferSize_ > 0) std::memset(buffer_.get(), kFill, bufferSize_);
}

void JobSandbox::checkResult(int result) const {
    require(result >= -1, "a result below -1");
    const char* buffer = buffer_.get();
    // Without a buffer only the range of the result can be checked.
    if (buffer == nullptr) return;
    if (result >= 0) {
        for (std::size_t i = 0; i < bufferSize_; ++i) {
            require(buffer[i] == kFill, "a successful job wrote into the error buffer");
        }
        return;
    }
    require(std::memchr(buffer, '\0', bufferSize_) != nullptr,
            "an error text without its terminating zero");
    // A buffer of one byte has room for the terminator alone, so an empty text is accepted there.
    if (bufferSize_ > 1) require(buffer[0] != '\0', "-1 without an error text");
    // sizeof counts the terminator, giving 15: shorter buffers are skipped because they could hold
    // only a cut text, and 14 characters are compared.
    const char internal[] = "Internal error";
    require(
        bufferSize_ < sizeof internal || std::strncmp(buffer, internal, sizeof internal - 1) != 0,
        "a job ended on an exception");
}

}  // namespace rovezizi::fuzz
