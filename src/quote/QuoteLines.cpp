#include "quote/QuoteLines.h"

#include <algorithm>

namespace rovezizi {

QuoteLines::QuoteLines(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) push_back(line);
}

void QuoteLines::push_back(std::string_view line) {
    spans_.push_back({buffer_.size(), line.size()});
    buffer_.append(line);
    buffer_.push_back('\n');
}

void QuoteLines::insert(std::size_t index, std::string_view line) {
    const Span span = {apart_.size() | kApart, line.size()};
    apart_.append(line);
    apart_.push_back('\n');
    spans_.insert(spans_.begin() + static_cast<std::ptrdiff_t>(index), span);
}

// A line changed again leaves its earlier text unused in `apart_`: the
// rewriting changes a line once.
void QuoteLines::replace(std::size_t index, std::string_view line) {
    spans_[index] = {apart_.size() | kApart, line.size()};
    apart_.append(line);
    apart_.push_back('\n');
}

void QuoteLines::shrink() {
    buffer_.shrink_to_fit();
    apart_.shrink_to_fit();
    spans_.shrink_to_fit();
}

void QuoteLines::reserveLike(const QuoteLines& other) {
    buffer_.reserve(other.buffer_.size());
    spans_.reserve(other.spans_.size());
}

// Each line goes to the stream's buffer in one call, its line end with it,
// and is flushed before the next: the same bytes and flushes as writing the
// line, its end and a flush through the stream, without the stream's checks
// around each of the three.
bool QuoteLines::writeTo(std::ostream& out) const {
    if (spans_.empty()) return true;
    std::streambuf* const sink = out.rdbuf();
    if (!out.good() || sink == nullptr) {
        out.setstate(std::ios::badbit);
        return false;
    }
    for (const Span span : spans_) {
        const auto size = static_cast<std::streamsize>(span.size + 1);
        if (sink->sputn(dataOf(span), size) != size || sink->pubsync() != 0) {
            out.setstate(std::ios::badbit);
            return false;
        }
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
