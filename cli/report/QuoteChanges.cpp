#include "QuoteChanges.h"

#include <cstddef>
#include <string_view>

#include "QuoteAdapter.h"

namespace rovezizi {
namespace {

// How far ahead a run of inserted lines is looked for: the job inserts at
// most a few lines in one place.
constexpr std::size_t kLookAhead = 8;

// The lines of `text`, without their line ends (a CR before a LF stays out
// too); a last line without a line end is a line.
std::vector<std::string_view> linesOf(const std::string& text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::size_t length = end - start;
        if (length > 0 && text[start + length - 1] == '\r') --length;
        lines.emplace_back(text.data() + start, length);
        start = end + 1;
    }
    return lines;
}

}  // namespace

WrittenLines writtenLines(const std::string& before, const std::string& after) {
    const std::vector<std::string_view> old = linesOf(before);
    const std::vector<std::string_view> now = linesOf(after);
    WrittenLines written;
    std::uint32_t system = 0;
    std::size_t i = 0;
    std::size_t j = 0;
    const auto take = [&](std::size_t count) {
        for (std::size_t k = 0; k < count; ++k, ++j) {
            written[system].push_back({j + 1, std::string(now[j])});
        }
    };
    while (j < now.size()) {
        if (const std::uint32_t number = quoteSystemNumber(now[j])) system = number;
        if (i < old.size() && now[j] == old[i]) {
            ++i;
            ++j;
            continue;
        }
        std::size_t inserted = 0;
        std::size_t replacing = 0;
        for (std::size_t d = 1; d <= kLookAhead && j + d < now.size(); ++d) {
            if (i < old.size() && now[j + d] == old[i]) {
                inserted = d;
                break;
            }
            if (i + 1 < old.size() && now[j + d] == old[i + 1]) {
                replacing = d;
                break;
            }
        }
        if (inserted != 0) {
            take(inserted);
        } else {
            // The line at i was changed (into `replacing` lines, or one when
            // no later line matches again).
            take(replacing == 0 ? 1 : replacing);
            if (i < old.size()) ++i;
        }
    }
    return written;
}

}  // namespace rovezizi
