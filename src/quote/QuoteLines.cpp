#include "quote/QuoteLines.h"

#include <algorithm>
#include <utility>

namespace rovezizi {

QuoteLines::QuoteLines(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) push_back(line);
}

std::string_view QuoteLines::operator[](std::size_t index) const {
    const Span span = spans_[index];
    if ((span.at & kApart) != 0) return apart_[span.at & ~kApart];
    return std::string_view(buffer_).substr(span.at, span.size);
}

void QuoteLines::push_back(std::string_view line) {
    spans_.push_back({buffer_.size(), line.size()});
    buffer_.append(line);
}

void QuoteLines::insert(std::size_t index, std::string line) {
    const Span span = {apart_.size() | kApart, line.size()};
    apart_.push_back(std::move(line));
    spans_.insert(spans_.begin() + static_cast<std::ptrdiff_t>(index), span);
}

void QuoteLines::replace(std::size_t index, std::string line) {
    Span& span = spans_[index];
    span.size = line.size();
    if ((span.at & kApart) != 0) {
        apart_[span.at & ~kApart] = std::move(line);
        return;
    }
    span.at = apart_.size() | kApart;
    apart_.push_back(std::move(line));
}

void QuoteLines::shrink() {
    buffer_.shrink_to_fit();
    spans_.shrink_to_fit();
}

bool QuoteLines::writeTo(std::ostream& out) const {
    for (const std::string_view line : *this) {
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        out.put('\n');
        out.flush();
        if (!out) return false;
    }
    return true;
}

bool operator==(const QuoteLines& a, const QuoteLines& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

bool operator!=(const QuoteLines& a, const QuoteLines& b) {
    return !(a == b);
}

}  // namespace rovezizi
