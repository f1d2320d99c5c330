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
    constexpr std::size_t npos = std::string_view::npos;
    const std::size_t size = text_.size();
    if (start_ >= size) return false;
    std::size_t cut = text_.find(delimiter_, start_);
    if (quoted_) {
        // Quotes are counted once each, over what the field gains.
        std::size_t scanned = start_;
        std::size_t quotes = 0;
        while (cut != npos) {
            quotes += static_cast<std::size_t>(
                std::count(text_.begin() + static_cast<std::ptrdiff_t>(scanned),
                           text_.begin() + static_cast<std::ptrdiff_t>(cut), kQuote));
            scanned = cut;
            if (quotes % 2 == 0) break;
            cut = text_.find(delimiter_, cut + 1);
        }
    }
    std::size_t first = start_;
    std::size_t last = cut == npos ? size : cut;
    start_ = cut == npos ? size : cut + 1;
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
