// The logging switch in the .reg stand-in: one file per test process, named
// by ROVEZIZI_REGISTRY.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestSupport.h"

namespace rovezizi::test {
namespace {

// The process id keeps test processes running in parallel from sharing a switch. The variable is
// set on each call, before the caller writes the file.
std::string registryFile() {
    static const std::string name = (std::filesystem::temp_directory_path() /
                                     ("rovezizi-registry-" + std::to_string(getpid()) + ".reg"))
                                        .string();
    setenv("ROVEZIZI_REGISTRY", name.c_str(), 1);
    return name;
}

// Puts a backslash before backslashes and quotes, as .reg strings need: a"b becomes a\"b.
std::string escaped(const std::string& value) {
    std::string text;
    for (char c : value) {
        if (c == '\\' || c == '"') text += '\\';
        text += c;
    }
    return text;
}

}  // namespace

void setLoggingSwitch(const std::string& value) {
    // Rewrites the whole file, so no earlier value survives.
    writeFile(registryFile(),
              "Windows Registry Editor Version 5.00\r\n\r\n"
              "[HKEY_CURRENT_USER\\Software\\Tolvane\\Ostrel\\Primset\\VARNOK]\r\n"
              "\"LOGGING\"=\"" +
                  escaped(value) + "\"\r\n");
}

void removeLoggingSwitch() {
    // Leaves a file with only its header line, hence without the key.
    writeFile(registryFile(), "Windows Registry Editor Version 5.00\r\n");
}

}  // namespace rovezizi::test
