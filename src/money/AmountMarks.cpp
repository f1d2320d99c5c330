#include "money/AmountMarks.h"

namespace rovezizi {

namespace {

// Longest first.
constexpr std::string_view kGroupMarks[] = {
    "\xE2\x80\xAF", "\xE2\x80\x99", "\xC2\xA0", " ", ".", ",", "'", "\xA0", "\x92",
};

}  // namespace

std::size_t groupMarkAt(std::string_view text, std::size_t at) {
    for (const std::string_view mark : kGroupMarks) {
        if (text.substr(at, mark.size()) == mark) return mark.size();
    }
    return 0;
}

std::string_view groupMarkBefore(std::string_view text, std::size_t at) {
    for (const std::string_view mark : kGroupMarks) {
        if (at < mark.size() + 1) continue;
        const std::size_t begin = at - mark.size();
        if (text.substr(begin, mark.size()) == mark && isLatinDigit(text[begin - 1])) return mark;
    }
    return {};
}

bool isPriceAmount(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty() || !isLatinDigit(text.front())) return false;
    for (std::size_t at = 0; at < text.size();) {
        if (isLatinDigit(text[at])) {
            ++at;
            continue;
        }
        const std::size_t mark = groupMarkAt(text, at);
        if (mark == 0) return false;
        at += mark;
    }
    return true;
}

}  // namespace rovezizi
