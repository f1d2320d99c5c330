/*
 * Derives the temporary names a job may write to and compares file names by the file they name.
 * Both naming functions start from the same first name and lengthen it with "$". One lists every
 * candidate without looking at the inputs, while the other stops at the first candidate that names
 * none of them. No function here creates or reserves a file, so a returned name can still be in
 * use.
 */
#include "job/JobFiles.h"

#include <algorithm>

#include "job/ErrorTexts.h"
#include "platform/FileIdentity.h"

namespace rovezizi {
namespace {

// How often one more "$" is tried before the job gives up on a name.
constexpr int kExtraDollarTries = 16;

// The first temporary name for `input`, before any "$" is added.
std::string firstTemporaryName(const std::string& input) {
    const std::size_t lastSeparator = input.find_last_of("/\\");
    // The search for "." starts after the last separator, so a dot in a folder name cannot cut the
    // path: "a.b/report" gives "a.b/report$$$", and "order.v2.rpt" gives "order.$$$".
    const std::size_t fileNameStart = lastSeparator == std::string::npos ? 0 : lastSeparator + 1;
    const std::size_t firstDot = input.find('.', fileNameStart);
    return firstDot == std::string::npos ? input + "$$$" : input.substr(0, firstDot + 1) + "$$$";
}

}  // namespace

bool namesAnyOf(const std::string& name, const std::vector<std::string>& files) {
    return std::any_of(files.begin(), files.end(),
                       [&name](const std::string& file) { return namesSameFile(name, file); });
}

std::vector<std::string> temporaryCandidates(const std::string& input) {
    std::vector<std::string> names{firstTemporaryName(input)};
    for (int extra = 1; extra <= kExtraDollarTries; ++extra) names.push_back(names.back() + '$');
    return names;
}

Result<std::string> temporaryNameFor(const std::string& input,
                                     const std::vector<std::string>& filesRead) {
    return nameApartFrom(firstTemporaryName(input), filesRead);
}

Result<std::string> nameApartFrom(const std::string& name,
                                  const std::vector<std::string>& filesRead) {
    Result<std::string> result;
    std::string candidate = name;
    // Runs 17 times: the bare name first, then 1 to 16 added "$".
    for (int extra = 0; extra <= kExtraDollarTries; ++extra) {
        if (!namesAnyOf(candidate, filesRead)) {
            result.value = candidate;
            return result;
        }
        candidate += '$';
    }
    result.status = Status::failure(errors::noNameApart(name));
    return result;
}

bool replacesInput(const char* input, const char* output) {
    // Null and empty are ruled out first, so only a real output name reaches the comparison.
    return output == nullptr || *output == '\0' || namesSameFile(input, output);
}

}  // namespace rovezizi
