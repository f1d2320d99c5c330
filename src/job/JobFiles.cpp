#include "job/JobFiles.h"

#include "platform/FileIdentity.h"

namespace rovezizi {
namespace {

bool namesAny(const std::string& name, const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (namesSameFile(name, file)) return true;
    }
    return false;
}

}  // namespace

std::string temporaryNameFor(const std::string& input, const std::vector<std::string>& filesRead) {
    const std::size_t lastSeparator = input.find_last_of("/\\");
    const std::size_t fileNameStart = lastSeparator == std::string::npos ? 0 : lastSeparator + 1;
    const std::size_t firstDot = input.find('.', fileNameStart);
    return nameApartFrom(
        firstDot == std::string::npos ? input + "$$$" : input.substr(0, firstDot + 1) + "$$$",
        filesRead);
}

std::string nameApartFrom(std::string name, const std::vector<std::string>& filesRead) {
    while (namesAny(name, filesRead)) name += '$';
    return name;
}

bool replacesInput(const char* input, const char* output) {
    return output == nullptr || *output == '\0' || namesSameFile(input, output);
}

}  // namespace rovezizi
