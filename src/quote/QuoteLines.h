#ifndef ROVEZIZI_QUOTE_QUOTELINES_H
#define ROVEZIZI_QUOTE_QUOTELINES_H

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace rovezizi {

// An ordered list of text quote lines (without their line ends), kept the way
// a large quote fits in memory: the lines as read sit end to end in one
// buffer with a position and length each (each followed by its '\n', so that
// it is written in one go), and the few lines the rewriting inserts or
// changes are kept apart, end to end in a buffer of their own; the list gives
// them back in order, merged. Lines are handed out as views, which stay valid
// until the list is next changed. Copies and moves as a value.
class QuoteLines {
public:
    // Walks the lines in order, each as a view.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string_view*;
        using reference = std::string_view;

        const_iterator(const QuoteLines* lines, std::size_t index) : lines_(lines), index_(index) {}
        std::string_view operator*() const { return (*lines_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }
        bool operator!=(const const_iterator& other) const { return index_ != other.index_; }

    private:
        const QuoteLines* lines_;
        std::size_t index_;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;

    // An empty list.
    QuoteLines() = default;
    // A list of `lines`, in order.
    QuoteLines(std::initializer_list<std::string_view> lines);

    std::size_t size() const { return spans_.size(); }
    bool empty() const { return spans_.empty(); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, spans_.size()}; }

    // Line `index` (below size()).
    std::string_view operator[](std::size_t index) const {
        const Span span = spans_[index];
        return {dataOf(span), span.size};
    }
    // The last line (the list is not empty).
    std::string_view back() const { return (*this)[spans_.size() - 1]; }

    // Appends a copy of `line` to the shared buffer.
    void push_back(std::string_view line);
    // Puts `line` before line `index` (at the end when `index` is size()).
    void insert(std::size_t index, std::string_view line);
    // Makes line `index` (below size()) read `line`.
    void replace(std::size_t index, std::string_view line);
    // Gives back the room kept for further lines.
    void shrink();
    // Makes room for as many lines read as `other` holds, and their bytes.
    void reserveLike(const QuoteLines& other);

    // Writes every line followed by '\n', flushing after each. True when
    // every write succeeded; stops at the first that failed.
    bool writeTo(std::ostream& out) const;

private:
    // Where a line is: `at` bytes into `buffer_`, or, with kApart set, into
    // `apart_`.
    struct Span {
        std::size_t at;
        std::size_t size;
    };
    static constexpr std::size_t kApart = ~(~std::size_t{0} >> 1U);

    // The first byte of the line at `span`; its '\n' follows its last byte.
    const char* dataOf(Span span) const {
        if ((span.at & kApart) != 0) return apart_.data() + (span.at & ~kApart);
        return buffer_.data() + span.at;
    }

    // The lines as read, and the lines inserted or changed, each followed by
    // its '\n'.
    std::string buffer_;
    std::string apart_;
    std::vector<Span> spans_;
};

// Same lines in the same order.
bool operator==(const QuoteLines& a, const QuoteLines& b);
bool operator!=(const QuoteLines& a, const QuoteLines& b);

}  // namespace rovezizi

#endif
