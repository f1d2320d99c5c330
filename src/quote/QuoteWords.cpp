#include "quote/QuoteWords.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace rovezizi {

namespace {

// The first byte at or after `at` of `line` that is no word space. The
// quote lines its columns up with runs of blanks, passed 8 bytes at a time.
std::size_t skipWordSpace(std::string_view line, std::size_t at) {
    constexpr std::uint64_t kEightBlanks = 0x2020202020202020U;
    for (std::uint64_t eight = 0; at + sizeof eight <= line.size(); at += sizeof eight) {
        std::memcpy(&eight, line.data() + at, sizeof eight);
        if (eight != kEightBlanks) break;
    }
    while (at < line.size() && isWordSpace(line[at])) ++at;
    return at;
}

// Where word `n` (1-based, above 0) of `line` begins; the line's size when
// it has fewer words.
std::size_t wordStart(std::string_view line, std::size_t n) {
    std::size_t at = 0;
    for (std::size_t seen = 1;; ++seen) {
        at = skipWordSpace(line, at);
        if (seen == n || at == line.size()) return at;
        while (at < line.size() && !isWordSpace(line[at])) ++at;
    }
}

bool holdsWordSpace(std::string_view text) {
    return std::any_of(text.begin(), text.end(), isWordSpace);
}

}  // namespace

std::size_t wordCount(std::string_view line) {
    std::size_t count = 0;
    bool inWord = false;
    for (char c : line) {
        const bool space = isWordSpace(c);
        if (!space && !inWord) ++count;
        inWord = !space;
    }
    return count;
}

std::string_view wordAt(std::string_view line, std::size_t n) {
    if (n == 0) return {};
    const std::size_t begin = wordStart(line, n);
    std::size_t end = begin;
    while (end < line.size() && !isWordSpace(line[end])) ++end;
    return line.substr(begin, end - begin);
}

std::string_view wordFromEnd(std::string_view line, std::size_t n) {
    std::size_t end = line.size();
    for (std::size_t seen = 0; seen < n; ++seen) {
        while (end > 0 && isWordSpace(line[end - 1])) --end;
        if (end == 0) return {};
        const std::size_t last = end;
        while (end > 0 && !isWordSpace(line[end - 1])) --end;
        if (seen + 1 == n) return line.substr(end, last - end);
    }
    return {};
}

// Compares where the word begins instead of cutting the word out first:
// most lines asked differ from `text` in their first bytes.
bool wordIs(std::string_view line, std::size_t n, std::string_view text) {
    if (text.empty() || n == 0) return false;
    const std::size_t begin = wordStart(line, n);
    const std::size_t end = begin + text.size();
    if (end > line.size() || line[begin] != text.front()) return false;
    if (line.substr(begin, text.size()) != text) return false;
    return (end == line.size() || isWordSpace(line[end])) && !holdsWordSpace(text);
}

}  // namespace rovezizi
