#include "CommandLine.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace rovezizi {
namespace {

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
    std::vector<const ValueOption*> given;
    bool optionsEnded = false;
    for (int i = 0; i < count; ++i) {
        const std::string argument = arguments[i];
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!isOption) {
            words.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            line.request = HostRequest::help;
            error.clear();
            return true;
        } else if (argument == "--version") {
            line.request = HostRequest::version;
            error.clear();
            return true;
        } else if (const ValueOption* option = valueOptionOf(argument)) {
            const std::size_t length = std::strlen(option->name);
            std::string value;
            if (argument.size() == length) {
                if (i + 1 < count) value = arguments[++i];
            } else {
                value = argument.substr(length + 1);
            }
            const bool twice = std::find(given.begin(), given.end(), option) != given.end();
            if (value.empty()) {
                noteError(error, std::string(option->name) + " needs " + option->needs);
            } else if (twice) {
                noteError(error, std::string(option->name) + " given twice");
            }
            given.push_back(option);
            std::string& field = line.*(option->value);
            if (field.empty()) field = value;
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
    error = misplacedOption(line);
    return error.empty();
}

}  // namespace rovezizi
