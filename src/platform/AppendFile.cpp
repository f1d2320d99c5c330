/*
 * Closes an AppendingFile at its end of life and builds the one-call append from open, append and
 * close.
 */
#include "platform/AppendFile.h"

namespace rovezizi {

AppendingFile::~AppendingFile() {
    static_cast<void>(close());  // a destructor has no one to tell
}

AppendOutcome appendToFile(const std::string& name, std::string_view text) {
    AppendingFile file;
    const AppendOutcome opened = file.open(name);
    if (opened != AppendOutcome::Appended) return opened;
    const bool written = file.append(text);
    // close() stands first so that it runs even after a failed append.
    return file.close() && written ? AppendOutcome::Appended : AppendOutcome::Failed;
}

}  // namespace rovezizi
