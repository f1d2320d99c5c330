#include "CommandLine.h"

#include <algorithm>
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
    {"report", 1, 2, "PRICED [QUOTE]"},
};

// An option that takes a value, and what it needs.
struct ValueOption {
    const char* name;
    std::string CommandLine::*value;
    const char* needs;  // for the error text
};

const ValueOption kValueOptions[] = {
    {"--library", &CommandLine::library, "the path of a library"},
    {"--format", &CommandLine::format, "text, json or html"},
    {"--output", &CommandLine::output, "a file name"},
    {"--report", &CommandLine::report, "a file name"},
};

// The value option that `argument` names, alone or followed by "=".
const ValueOption* valueOptionOf(const std::string& argument) {
    for (const ValueOption& option : kValueOptions) {
        const std::size_t length = std::strlen(option.name);
        if (argument.compare(0, length, option.name) == 0 &&
            (argument.size() == length || argument[length] == '=')) {
            return &option;
        }
    }
    return nullptr;
}

// The options that belong to some commands only.
std::string misplacedOption(const CommandLine& line) {
    const bool report = line.command == "report";
    const bool job = line.command == "update" || line.command == "price";
    if (!line.output.empty() && !report) return "--output goes with report";
    if (!line.report.empty() && !job) return "--report goes with update or price";
    if (!line.format.empty() && !report && line.report.empty()) {
        return "--format goes with report, or with --report";
    }
    if (!line.format.empty() && line.format != "text" && line.format != "json" &&
        line.format != "html") {
        return "unknown format '" + line.format + "' (text, json or html)";
    }
    return std::string();
}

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

// The arguments taken apart: the options into `line`, every other argument
// into `words`. The first usage error met is the one kept; the scan goes on,
// since a later --help or --version still wins.
class ArgumentScan {
public:
    ArgumentScan(int count, const char* const* arguments, CommandLine& line)
        : count_(count), arguments_(arguments), line_(line) {}

    // False as soon as --help or --version is met (line.request says which).
    bool run() {
        bool optionsEnded = false;
        for (int i = 0; i < count_; ++i) {
            const std::string argument = arguments_[i];
            if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
                words.push_back(argument);
            } else if (argument == "--") {
                optionsEnded = true;
            } else if (!takeOption(argument, i)) {
                return false;
            }
        }
        return true;
    }

    std::vector<std::string> words;
    std::string error;

private:
    // One option (and its value, which may be the next argument, at `i`);
    // false for --help and --version.
    bool takeOption(const std::string& argument, int& i) {
        if (argument == "--help" || argument == "--version") {
            line_.request = argument == "--help" ? HostRequest::help : HostRequest::version;
            return false;
        }
        const ValueOption* option = valueOptionOf(argument);
        if (option == nullptr) {
            note("unknown option '" + argument +
                 "' (a file name that starts with '-' goes after '--')");
            return true;
        }
        const std::size_t length = std::strlen(option->name);
        std::string value;
        if (argument.size() > length) {
            value = argument.substr(length + 1);
        } else if (i + 1 < count_) {
            value = arguments_[++i];
        }
        if (value.empty()) {
            note(std::string(option->name) + " needs " + option->needs);
        } else if (std::find(given_.begin(), given_.end(), option) != given_.end()) {
            note(std::string(option->name) + " given twice");
        }
        given_.push_back(option);
        std::string& field = line_.*(option->value);
        if (field.empty()) field = value;
        return true;
    }

    void note(const std::string& text) {
        if (error.empty()) error = text;
    }

    int count_;
    const char* const* arguments_;
    CommandLine& line_;
    std::vector<const ValueOption*> given_;
};

// The command and its files out of the words, checked against its shape.
Status takeCommand(const std::vector<std::string>& words, CommandLine& line) {
    if (words.empty()) return Status::failure("no command given");
    line.command = words.front();
    line.files.assign(words.begin() + 1, words.end());
    const CommandShape* shape = shapeOf(line.command);
    if (shape == nullptr) return Status::failure("unknown command '" + line.command + "'");
    if (line.files.size() < shape->minFiles || line.files.size() > shape->maxFiles) {
        return Status::failure(line.command + " takes " + countText(*shape) + " (" + shape->files +
                               "), " + std::to_string(line.files.size()) + " given");
    }
    const std::string misplaced = misplacedOption(line);
    return misplaced.empty() ? Status() : Status::failure(misplaced);
}

}  // namespace

Status parseCommandLine(int count, const char* const* arguments, CommandLine& line) {
    line = CommandLine();
    ArgumentScan scan(count, arguments, line);
    if (!scan.run()) return Status();
    if (!scan.error.empty()) return Status::failure(scan.error);
    return takeCommand(scan.words, line);
}

}  // namespace rovezizi
