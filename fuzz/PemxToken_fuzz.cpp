// Fuzz target: splitting any text with any delimiter and quotes, then
// changing each of them.
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzInput.h"
#include "records/PemxToken.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rovezizi;
    fuzz::FuzzInput input(data, size);
    // The first line holds the delimiter, strip quote and grouping quote of
    // the first split and of the second (one byte each; short texts allowed).
    const std::string settings = input.takeLine();
    auto setting = [&settings](std::size_t i) {
        return i < settings.size() ? std::string(1, settings[i]) : std::string();
    };
    PemxToken tokens(input.takeRest(), setting(0), setting(1), setting(2));
    for (std::size_t i = 0; i <= tokens.count() + 1; ++i) (void)tokens.token(i);
    tokens.setDelimiter(setting(3));
    tokens.setStripQuote(setting(4));
    tokens.setGroupingQuote(setting(5));
    for (std::size_t i = 0; i <= tokens.count() + 1; ++i) (void)tokens.token(i);
    std::ostringstream dump;
    tokens.dump(dump);
    return 0;
}
