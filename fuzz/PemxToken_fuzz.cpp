// Fuzz target: splitting any text with any delimiter and quotes, then
// changing each of them; and the model's list walk, which must give the
// fields of the token list with double quotes as both quotes wherever no
// two double quotes stand in a row.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "model/QuotedList.h"
#include "records/PemxToken.h"

namespace {

void compareListWalk(const std::string& source, char delimiter) {
    using namespace rovezizi;
    const PemxToken reference(source, std::string(1, delimiter), "\"", "\"",
                              QuoteOpening::atValueStart);
    UnquotedTexts unquoted;
    QuotedList walk(source, delimiter, unquoted);
    std::size_t position = 0;
    for (std::string_view field; walk.next(field);) {
        if (reference.token(++position) != field) std::abort();
    }
    if (position != reference.count()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rovezizi;
    fuzz::FuzzInput input(data, size);
    // The first line holds the delimiter, strip quote and grouping quote of
    // the first split and of the second (one byte each; short texts allowed).
    const std::string settings = input.takeLine();
    auto setting = [&settings](std::size_t i) {
        return i < settings.size() ? std::string(1, settings[i]) : std::string();
    };
    const std::string source = input.takeRest();
    // Two double quotes in a row may stand for one inside a quoted value,
    // which the walk reads and the token list does not know.
    if (!settings.empty() && settings[0] != '"' && source.find("\"\"") == std::string::npos) {
        compareListWalk(source, settings[0]);
    }
    PemxToken tokens(source, setting(0), setting(1), setting(2));
    for (std::size_t i = 0; i <= tokens.count() + 1; ++i) (void)tokens.token(i);
    tokens.setDelimiter(setting(3));
    tokens.setStripQuote(setting(4));
    tokens.setGroupingQuote(setting(5));
    for (std::size_t i = 0; i <= tokens.count() + 1; ++i) (void)tokens.token(i);
    std::ostringstream dump;
    tokens.dump(dump);
    return 0;
}
