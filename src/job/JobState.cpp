/*
 * Carries out the file and record operations of one job and gathers their failures in one error
 * text. When the output replaces the input, planOutput has to come before openInput: it keeps the
 * name, target and status of the planned file, and openInput opens that target and compares.
 * Records are then read, written and counted, and finishOutput commits only if no error text is
 * pending. An error stored at any step before it therefore keeps the result from being put in
 * place.
 */
#include "job/JobState.h"

#include <algorithm>

#include "job/ErrorTexts.h"
#include "job/JobFiles.h"
#include "job/ReplacementJournal.h"
#include "log/DiagnosticLog.h"
#include "platform/FileIdentity.h"
#include "records/ConfigRecord.h"

namespace rovezizi {

void JobState::reset() {
    if (logSwitch_ == LogSwitch::read) checkLoggingSwitch();
    recsOut = 0;
    recsIn = 0;
}

void JobState::setError(const std::string& text) {
    errorText_ = text;
    ROVEZIZI_LOG(errorText_);
}

void JobState::reportBadHeader(const char* fileName) {
    setError(errors::unexpectedHeader(orEmpty(fileName)));
}

bool JobState::openInput(const char* fileName, InputFile& input) {
    if (fileName == nullptr) {
        setError(errors::unableToOpen(std::string()));
        return false;
    }
    // Compared by spelling: the name must be given here exactly as it was given to planOutput.
    const bool replaced = !replacedInput_.empty() && replacedInput_ == fileName;
    if (!input.open(replaced ? replacedTarget_ : fileName, !replaced).ok()) {
        // The replaced input was there, locked, a moment ago: what stands
        // there now (a link, nothing) came from another program.
        setError(replaced ? errors::changedBeforeWriting(fileName)
                          : errors::unableToOpen(fileName));
        return false;
    }
    if (replaced) {
        if (unchangedSince(replacedStatus_, input.status())) return true;
        setError(errors::changedBeforeWriting(fileName));
    } else {
        // Temporary files are named after the resolved target, so the search starts from there;
        // the id then ties a journal to the very file just opened.
        const std::string cutBy =
            journalledTemporaryOver(resolveLinks(fileName).value, input.status().id);
        if (cutBy.empty()) return true;
        setError(errors::copyInterrupted(fileName, cutBy));
    }
    // Both refusals end here, so a caller that gets false is not left with an open input.
    input.close();
    return false;
}

bool JobState::planOutput(JobOutput& output, const char* inputName, const char* outputName,
                          const std::vector<std::string>& otherInputs) {
    const bool inPlace = replacesInput(inputName, outputName);
    // Skipped in place, where outputName may be null and could not be turned into a string.
    if (!inPlace && !checkOutputApart(outputName, otherInputs)) return false;
    std::vector<std::string> filesRead{inputName};
    filesRead.insert(filesRead.end(), otherInputs.begin(), otherInputs.end());
    // Forgotten before planning, so that after a failed plan openInput does not take a name for
    // the replaced one.
    replacedInput_.clear();
    const Status planned = output.plan(inPlace ? inputName : outputName, inPlace, filesRead);
    if (!planned.ok()) {
        setError(planned.text());
        return false;
    }
    if (inPlace) {
        replacedInput_ = inputName;
        replacedTarget_ = output.target();
        replacedStatus_ = output.plannedStatus();
    }
    return true;
}

bool JobState::checkOutputApart(const std::string& outputName,
                                const std::vector<std::string>& inputs) {
    const bool apart = std::none_of(
        inputs.begin(), inputs.end(),
        [&outputName](const std::string& input) { return namesSameFile(outputName, input); });
    if (!apart) setError(errors::outputNamesInput(outputName));
    return apart;
}

bool JobState::openOutput(JobOutput& output) {
    const Status opened = output.open();
    if (!opened.ok()) setError(opened.text());
    return opened.ok();
}

bool JobState::readRecord(std::istream& input, ConfigRecord& record) {
    const bool good = record.readLine(input, '\n') != 0;
    // A failed read that still left bytes in the record is a last line without its line end, and
    // counts.
    if (!good && record.length() == 0) return false;
    ++recsIn;
    return true;
}

bool JobState::checkReadComplete(const std::istream& input, const std::string& fileName) {
    // Only bad() is asked: the fail and end-of-file bits are also set when a loop simply reaches
    // the end.
    if (!input.bad()) return true;
    setError(errors::unableToRead(fileName));
    return false;
}

bool JobState::writeRecord(std::ostream& output, std::string_view text,
                           const std::string& fileName) {
    output.write(text.data(), static_cast<std::streamsize>(text.size()));
    output.put('\n');
    // Flushed for each record so that a full disk shows in the check below, at the record that met
    // it. The count and the tee come before that check and so include a record that failed.
    output.flush();
    ++recsOut;
    if (recordTee_ != nullptr) recordTee_->take(text);
    if (output.good()) return true;
    setError(errors::unableToWrite(fileName));
    return false;
}

bool JobState::finishOutput(JobOutput& output) {
    // The plan is over either way; a later openInput treats this name as an ordinary input.
    replacedInput_.clear();
    if (!hasError()) {
        const Status committed = output.commit();
        if (committed.ok()) return true;
        setError(committed.text());
    }
    output.abandon();
    return false;
}

}  // namespace rovezizi
