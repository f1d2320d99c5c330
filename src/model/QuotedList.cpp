/*
 * Cuts one field at a time out of a text with a scan that tracks quotes. The constructor searches
 * once for a double quote, and next() comes here only when it found one. start_ carries the walk
 * from call to call.
 */
#include "model/QuotedList.h"

namespace rovezizi {

namespace {

constexpr char kQuote = '"';

}  // namespace

QuotedList::QuotedList(std::string_view text, char delimiter)
    : text_(text), delimiter_(delimiter), quoted_(text.find(kQuote) != std::string_view::npos) {}

std::string_view QuotedList::nextQuoted() {
    const std::size_t size = text_.size();
    std::size_t cut = start_;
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
            // "=" and ";" start a value even when the delimiter is another character, and blanks
            // keep that state. Split at "^", feature="F^2";1 therefore stays one field.
            valueStart = c == '=' || c == ';' || (valueStart && isBlank(c));
        }
    }
    std::size_t first = start_;
    std::size_t last = cut;
    // Skipping the delimiter may land on size, where next() stops: "a"; gives one field.
    start_ = cut == size ? size : cut + 1;
    while (first < last && isBlank(text_[first])) ++first;
    while (last > first && isBlank(text_[last - 1])) --last;
    while (first < last && text_[first] == kQuote) ++first;
    while (last > first && text_[last - 1] == kQuote) --last;
    return text_.substr(first, last - first);
}

}  // namespace rovezizi
