#include "quote/QuoteWords.h"

namespace rovezizi {

bool isWordSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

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
    std::size_t at = 0;
    for (std::size_t seen = 0; seen < n; ++seen) {
        while (at < line.size() && isWordSpace(line[at])) ++at;
        if (at == line.size()) return {};
        const std::size_t begin = at;
        while (at < line.size() && !isWordSpace(line[at])) ++at;
        if (seen + 1 == n) return line.substr(begin, at - begin);
    }
    return {};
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

bool wordIs(std::string_view line, std::size_t n, std::string_view text) {
    return !text.empty() && wordAt(line, n) == text;
}

}  // namespace rovezizi
