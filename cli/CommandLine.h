#ifndef ROVEZIZI_CLI_COMMANDLINE_H
#define ROVEZIZI_CLI_COMMANDLINE_H

#include <string>
#include <vector>

namespace rovezizi {

// What the host program was asked to do.
enum class HostRequest {
    help,     // --help anywhere: the usage and the help text
    version,  // --version anywhere: the version
    run,      // one command on its files
};

// A command line taken apart: the request, the library to load (empty: the
// default search), the command and its file names in order.
struct CommandLine {
    HostRequest request = HostRequest::run;
    std::string library;
    std::string command;
    std::vector<std::string> files;
};

// Takes apart the `count` arguments after the program's name. Options are
// recognised wherever they stand (--help, --version, --library PATH,
// --library=PATH); "--" ends them, so that every argument after it is a file
// name even when it starts with '-'. A lone "-" is a file name. Gives false
// with `error` set to one line that says what was wrong (no command, an
// unknown command or option, --library without a path or given twice, the
// wrong number of files for the command); --help and --version win over
// every such error. Never opens a file.
bool parseCommandLine(int count, const char* const* arguments, CommandLine& line,
                      std::string& error);

}  // namespace rovezizi

#endif
