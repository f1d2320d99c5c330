#include "job/JobState.h"

#include <cstdio>
#include <vector>

#include "job/JobFiles.h"
#include "log/DiagnosticLog.h"
#include "records/ConfigRecord.h"

namespace rovezizi {

void JobState::reset() {
    checkLoggingSwitch();
    recsOut = 0;
    recsIn = 0;
}

void JobState::setError(const std::string& text) {
    errorText_ = text;
    ROVEZIZI_LOG(errorText_);
}

void JobState::reportBadHeader(const char* fileName) {
    setError("File '" + orEmpty(fileName) + "' does not have the expected header!");
}

bool JobState::openInput(const char* fileName, std::ifstream& input) {
    if (fileName != nullptr) input.open(fileName);
    if (fileName != nullptr && input.good()) return true;
    setError("Unable to open file " + orEmpty(fileName));
    return false;
}

bool JobState::openOutput(const char* fileName, std::ofstream& output) {
    if (fileName != nullptr) output.open(fileName, std::ios::out | std::ios::trunc);
    if (fileName != nullptr && output.good()) return true;
    setError("Unable to open file " + orEmpty(fileName));
    return false;
}

bool JobState::openFiles(const char* inputName, std::ifstream& input, const char* outputName,
                         std::ofstream& output) {
    if (!openInput(inputName, input)) return false;
    if (openOutput(outputName, output)) return true;
    input.close();
    return false;
}

bool JobState::readRecord(std::istream& input, ConfigRecord& record) {
    const bool good = record.readLine(input, '\n') != 0;
    if (!good && record.length() == 0) return false;
    ++recsIn;
    return true;
}

bool JobState::checkReadComplete(const std::istream& input, const std::string& fileName) {
    if (!input.bad()) return true;
    setError("Unable to read file " + fileName);
    return false;
}

bool JobState::writeRecord(std::ostream& output, std::string_view text,
                           const std::string& fileName) {
    output.write(text.data(), static_cast<std::streamsize>(text.size()));
    output.put('\n');
    output.flush();
    ++recsOut;
    if (output.good()) return true;
    setError("Unable to write file " + fileName);
    return false;
}

bool JobState::closeOutput(std::ofstream& output, const std::string& fileName) {
    output.close();
    if (!hasError() && output.fail()) setError("Unable to write file " + fileName);
    return !output.fail();
}

bool JobState::copyFile(const std::string& source, const std::string& destination) {
    // Allocated before the destination is opened (and truncated), so that an
    // allocation failure cannot leave it cut short.
    std::vector<char> block(10240);
    std::FILE* from = std::fopen(source.c_str(), "rb");
    if (from == nullptr) return false;
    std::FILE* to = std::fopen(destination.c_str(), "wb");
    if (to == nullptr) {
        std::fclose(from);
        return false;
    }
    bool copied = true;
    for (;;) {
        const std::size_t got = std::fread(block.data(), 1, block.size(), from);
        if (got > 0 && std::fwrite(block.data(), 1, got, to) != got) {
            copied = false;
            break;
        }
        if (got < block.size()) {
            copied = std::ferror(from) == 0;
            break;
        }
    }
    std::fclose(from);
    if (std::fclose(to) != 0) copied = false;
    return copied;
}

bool JobState::replaceInputWith(const std::string& temporaryName, const std::string& inputName) {
    if (!copyFile(temporaryName, inputName)) {
        setError("Unable to copy the temporary file '" + temporaryName + "' over '" + inputName +
                 "'; the complete result is kept in '" + temporaryName + "'");
        return false;
    }
    std::remove(temporaryName.c_str());
    return true;
}

}  // namespace rovezizi
