#ifndef ROVEZIZI_PLATFORM_APPENDFILE_H
#define ROVEZIZI_PLATFORM_APPENDFILE_H

#include <string>

namespace rovezizi {

// How an append ended.
enum class AppendOutcome {
    Appended,  // the whole text was written at the end of the file
    Failed,    // the file could not be opened, created or written
    Refused,   // the name is a link or no plain file: nothing was written
};

// Appends `text` at the end of the file `name`, creating it when it is
// missing (with the mode new files get by default), and closes it again, so
// that another process may read the file between two appends. Line feeds are
// written as the platform's line ends (a carriage return and a line feed on
// Windows), as a file opened in text mode would have them.
//
// It never writes through a link: a symbolic link at the name (dangling or
// not) is not followed and nothing is created at its target, and a file with
// more than one link, a folder, a FIFO or a device is not written (opening it
// never blocks); all of these give Refused.
AppendOutcome appendToFile(const std::string& name, const std::string& text);

}  // namespace rovezizi

#endif
