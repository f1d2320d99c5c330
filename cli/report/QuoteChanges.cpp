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

// How the lines of the written quote from a line that differs meet the
// lines before again: the number of lines the job wrote there, and whether
// they took the place of the line before (or were inserted ahead of it).
struct Difference {
    std::size_t written;
    bool replacesOld;
};

// The difference at now[j], which is not old[i]: the job inserted lines
// when a line within reach matches old[i] again, replaced old[i] when one
// matches the line after it, and otherwise changed old[i] into now[j] alone.
Difference differenceAt(const std::vector<std::string_view>& old, std::size_t i,
                        const std::vector<std::string_view>& now, std::size_t j) {
    for (std::size_t d = 1; d <= kLookAhead && j + d < now.size(); ++d) {
        if (i < old.size() && now[j + d] == old[i]) return {d, false};
        if (i + 1 < old.size() && now[j + d] == old[i + 1]) return {d, true};
    }
    return {1, true};
}

}  // namespace

WrittenLines writtenLines(const std::string& before, const std::string& after) {
    const std::vector<std::string_view> old = linesOf(before);
    const std::vector<std::string_view> now = linesOf(after);
    WrittenLines written;
    std::uint32_t system = 0;
    std::size_t i = 0;
    std::size_t j = 0;
    while (j < now.size()) {
        if (const std::uint32_t number = quoteSystemNumber(now[j])) system = number;
        if (i < old.size() && now[j] == old[i]) {
            ++i;
            ++j;
            continue;
        }
        const Difference difference = differenceAt(old, i, now, j);
        for (std::size_t k = 0; k < difference.written; ++k, ++j) {
            written[system].push_back({j + 1, std::string(now[j])});
        }
        if (difference.replacesOld && i < old.size()) ++i;
    }
    return written;
}

}  // namespace rovezizi
