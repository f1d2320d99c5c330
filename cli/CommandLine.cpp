/*
 * Splits the program's arguments into options and plain words in one left-to-right scan, then
 * reads the first word as the command and the rest as its files. Errors found during the scan are
 * collected, so that the scan can go on; the words are checked only when it found none. One table
 * supplies both the accepted file counts and the wording of the count error.
 */
#include "CommandLine.h"

#include <cstddef>
#include <cstring>

namespace rovezizi {
namespace {

// Both limits are inclusive and count the words after the command: 2 and 3 accept two or three
// files.
struct CommandShape {
    const char* name;
    std::size_t minFiles;
    std::size_t maxFiles;
    const char* files;  // for the error text
};

const CommandShape kCommands[] = {
    {"check", 1, 1, "CONFIG"},
    {"add", 1, 2, "CONFIG [OUTPUT]"},
    {"update", 2, 3, "QUOTE PRICED [OUTPUT]"},
    {"price", 2, 3, "QUOTE CONFIG [OUTPUT]"},
    {"inspect", 1, 1, "CONFIG"},
};

// The match is exact, capitals included; null means an unknown command, and the pointer otherwise
// stays valid since the table is static.
const CommandShape* shapeOf(const std::string& command) {
    for (const CommandShape& shape : kCommands) {
        if (command == shape.name) return &shape;
    }
    return nullptr;
}

std::string countText(const CommandShape& shape) {
    std::string text = std::to_string(shape.minFiles);
    if (shape.maxFiles != shape.minFiles) text += " or " + std::to_string(shape.maxFiles);
    return text + (shape.maxFiles == 1 ? " file" : " files");
}

// The first usage error met is the one reported; the scan goes on, since a
// later --help or --version still wins.
void noteError(std::string& error, const std::string& text) {
    if (error.empty()) error = text;
}

}  // namespace

bool parseCommandLine(int count, const char* const* arguments, CommandLine& line,
                      std::string& error) {
    line = CommandLine();
    error.clear();
    std::vector<std::string> words;
    bool libraryGiven = false;
    bool optionsEnded = false;
    for (int i = 0; i < count; ++i) {
        const std::string argument = arguments[i];
        // The size test keeps a lone "-" and an empty argument among the words.
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!isOption) {
            words.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            line.request = HostRequest::help;
            // Drops an error noted earlier in the scan, since success leaves the text empty.
            error.clear();
            return true;
        } else if (argument == "--version") {
            line.request = HostRequest::version;
            error.clear();
            return true;
        } else if (argument == "--library" || argument.compare(0, 10, "--library=") == 0) {
            std::string path;
            if (argument == "--library") {
                // The next argument is the path whatever it looks like, so "--library --help" asks
                // for no help. At the end of the arguments the path stays empty and is reported
                // below.
                if (i + 1 < count) path = arguments[++i];
            } else {
                path = argument.substr(10);
            }
            if (path.empty()) {
                noteError(error, "--library needs the path of a library");
            } else if (libraryGiven) {
                noteError(error, "--library given twice");
            }
            libraryGiven = true;
            if (line.library.empty()) line.library = path;
        } else {
            noteError(error, "unknown option '" + argument +
                                 "' (a file name that starts with '-' goes after '--')");
        }
    }
    if (!error.empty()) return false;

    if (words.empty()) {
        error = "no command given";
        return false;
    }
    line.command = words.front();
    // The words are not empty here, so stepping past the first is valid.
    line.files.assign(words.begin() + 1, words.end());
    const CommandShape* shape = shapeOf(line.command);
    if (shape == nullptr) {
        error = "unknown command '" + line.command + "'";
        return false;
    }
    if (line.files.size() < shape->minFiles || line.files.size() > shape->maxFiles) {
        error = line.command + " takes " + countText(*shape) + " (" + shape->files + "), " +
                std::to_string(line.files.size()) + " given";
        return false;
    }
    return true;
}

}  // namespace rovezizi
