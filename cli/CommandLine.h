#ifndef ROVEZIZI_CLI_COMMANDLINE_H
#define ROVEZIZI_CLI_COMMANDLINE_H

#include <string>
#include <vector>

#include "platform/Status.h"

namespace rovezizi {

// What the host program was asked to do.
enum class HostRequest {
    help,     // --help anywhere: the usage and the help text
    version,  // --version anywhere: the version
    run,      // one command on its files
};

// A command line taken apart: the request, the library to load (empty: the
// default search), the command and its file names in order, and the price
// report's options (each empty when not given).
struct CommandLine {
    HostRequest request = HostRequest::run;
    std::string library;
    std::string command;
    std::vector<std::string> files;
    std::string format;  // --format: the report's form
    std::string output;  // --output: the report command's file
    std::string report;  // --report: the report file of update or price
};

// Takes apart the `count` arguments after the program's name. Options are
// recognised wherever they stand (--help, --version, and --library,
// --format, --output, --report, each with its value after a blank or an
// "="); "--" ends them, so that every argument after it is a file
// name even when it starts with '-'. A lone "-" is a file name. Fails with
// one line that says what was wrong (no command, an unknown command or
// option, an option without its value or given twice, the wrong number of
// files for the command, --format or --output other than with report,
// --report other than with update or price, a format other than text, json
// or html); --help and --version win over every such error. Never opens a
// file.
Status parseCommandLine(int count, const char* const* arguments, CommandLine& line);

}  // namespace rovezizi

#endif
