#include "model/QuotedList.h"

#include <algorithm>

namespace rovezizi {

namespace {

constexpr char kQuote = '"';

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

QuotedList::QuotedList(std::string_view text, char delimiter)
    : text_(text), delimiter_(delimiter), quoted_(text.find(kQuote) != std::string_view::npos) {}

bool QuotedList::next(std::string_view& field) {
    const std::size_t size = text_.size();
    if (start_ >= size) return false;
    std::size_t cut = start_;
    if (quoted_) {
        bool valueStart = true;
        bool inQuote = false;
        for (; cut < size; ++cut) {
            const char c = text_[cut];
            if (inQuote) {
                inQuote = c != kQuote;
                valueStart = false;
            } else if (c == delimiter_) {
                break;
            } else if (valueStart && c == kQuote) {
                inQuote = true;
            } else {
                valueStart = c == '=' || c == ';' || (valueStart && isBlank(c));
            }
        }
    } else {
        cut = std::min(text_.find(delimiter_, start_), size);
    }
    std::size_t first = start_;
    std::size_t last = cut;
    start_ = cut == size ? size : cut + 1;
    while (first < last && isBlank(text_[first])) ++first;
    while (last > first && isBlank(text_[last - 1])) --last;
    if (quoted_) {
        while (first < last && text_[first] == kQuote) ++first;
        while (last > first && text_[last - 1] == kQuote) --last;
    }
    field = text_.substr(first, last - first);
    return true;
}

}  // namespace rovezizi
