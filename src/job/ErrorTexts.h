#ifndef ROVEZIZI_JOB_ERRORTEXTS_H
#define ROVEZIZI_JOB_ERRORTEXTS_H

#include <string>
#include <string_view>

// Every error text that a job can hand to its caller, named once. Callers and
// support engineers match these texts, so each stays exactly as written here
// (the trailing blank of kNoPricesInQuote included); the README's table of
// failures lists the same texts.
namespace rovezizi::errors {

// A required file name was null (or the configuration name of the one-call
// job was empty).
inline constexpr const char* kBadParameters = "Bad Parms";

inline std::string unableToOpen(const std::string& fileName) {
    return "Unable to open file " + fileName;
}

inline std::string unableToRead(const std::string& fileName) {
    return "Unable to read file " + fileName;
}

inline std::string unableToWrite(const std::string& fileName) {
    return "Unable to write file " + fileName;
}

inline std::string unexpectedHeader(const std::string& fileName) {
    return "File '" + fileName + "' does not have the expected header!";
}

// The finished temporary file could not replace the input; it is kept.
inline std::string unableToReplace(const std::string& temporaryName, const std::string& inputName) {
    return "Unable to copy the temporary file '" + temporaryName + "' over '" + inputName +
           "'; the complete result is kept in '" + temporaryName + "'";
}

// The output names a file the job reads; nothing was written.
inline std::string outputNamesInput(const std::string& outputName) {
    return "The output '" + outputName + "' names an input of the job";
}

// Another program changed the file a job was to replace while the job ran;
// the result is kept in the temporary file.
inline std::string changedMeanwhile(const std::string& fileName, const std::string& temporaryName) {
    return "The file '" + fileName +
           "' was changed by another program while the job ran; the result is kept in '" +
           temporaryName + "'";
}

// The file was changed by another program after the job began and before
// it wrote anything.
inline std::string changedBeforeWriting(const std::string& fileName) {
    return "The file '" + fileName +
           "' was changed by another program while the job ran; nothing was written";
}

// Another job of this library (in this or another process) is working on the
// file; this job waited for it and wrote nothing.
inline std::string inUse(const std::string& fileName) {
    return "The file '" + fileName + "' is in use by another job";
}

// A job that only reads the file found that an earlier job was interrupted
// while it copied its result over it: the file may be cut short.
inline std::string copyInterrupted(const std::string& fileName, const std::string& temporaryName) {
    return "The file '" + fileName +
           "' may be cut short: an earlier job was interrupted while "
           "it copied its result '" +
           temporaryName +
           "' over it. Run that job again to complete "
           "the copy";
}

// An interrupted copy that cannot be completed: the result or the
// destination is no longer what the journal recorded.
inline std::string copyNotCompletable(const std::string& fileName, const std::string& temporaryName,
                                      const std::string& journalName) {
    return "The interrupted copy of '" + temporaryName + "' over '" + fileName +
           "' cannot be completed: one of them was changed since. Compare them, keep the right "
           "one as '" +
           fileName + "' and remove '" + journalName + "'";
}

// `name` and the 16 names with more "$" all name files the job reads.
inline std::string noNameApart(const std::string& name) {
    return "Unable to find a name for '" + name + "' that names no input of the job";
}

// How the failure to load the pricing library begins.
inline constexpr std::string_view kUnableToLoadLibraryLead = "Unable to load DLL '";

// `code` is the system's error number of the failed load.
inline std::string unableToLoadLibrary(const std::string& library, const std::string& code) {
    return std::string(kUnableToLoadLibraryLead) + library + "'! GetLastError returned '" + code +
           "'.";
}

// True when `text`, a job's error text, says that the pricing library could
// not be loaded (unableToLoadLibrary): a host may then add the loader's own
// reason.
inline bool isLoadFailure(std::string_view text) {
    return text.substr(0, kUnableToLoadLibraryLead.size()) == kUnableToLoadLibraryLead;
}

inline std::string unableToLoadFunction(const std::string& function, const std::string& library) {
    return "Unable to load function '" + function + "' from DLL '" + library + "'!";
}

// The pricing library gave no currency conventions.
inline constexpr const char* kNoCurrency = "the XQR api does not report errors";

// The pricing library refused a price; `reason` is its own text.
inline std::string priceRefused(const std::string& reason) {
    return "XQR: " + reason;
}

inline constexpr const char* kNoPricesFound = "No hwma prices were found for this configuration";

inline constexpr const char* kNoPricesInQuote =
    "Unable to add prices to a file without any prices! ";

// The quote's amounts do not tell a digit group from a decimal mark: the
// amount `amount` on line `line` (counted from 1) stays ambiguous.
inline std::string ambiguousNotation(const std::string& line, const std::string& amount) {
    return "Ambiguous amount notation in the text quote at line " + line + ": '" + amount + "'";
}

inline constexpr const char* kNoServiceSection = "Unable to locate service products section";

inline std::string featureNotFound(const std::string& key) {
    return "TXT File - HWMA Feature '" + key + "' not found";
}

inline std::string featureNotFollowedByNoCharge(const std::string& key) {
    return "TXT File - HWMA Feature '" + key + "' not followed by 'N/C'";
}

inline std::string sectionNotFound(const std::string& section) {
    return "Section '" + section + "' not found";
}

inline std::string sectionNotTerminated(const std::string& section) {
    return "Section '" + section + "' not followed by terminating line";
}

inline constexpr const char* kZeroTotal =
    "The HWMA total was calculated to be zero due to all maintenance prices of relevant items "
    "being either zero, 'Not Available' or 'Not Offered'.";

inline constexpr const char* kNothingPlaced = "No HWMA price could be placed into the text quote";

inline constexpr const char* kOutOfMemory = "Out of memory";

// Something thrown inside a job; `what` is what it said.
inline std::string internalError(const std::string& what) {
    return "Internal error: " + what;
}

}  // namespace rovezizi::errors

#endif
