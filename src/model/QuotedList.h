#ifndef ROVEZIZI_MODEL_QUOTEDLIST_H
#define ROVEZIZI_MODEL_QUOTEDLIST_H

#include <cstddef>
#include <string_view>

namespace rovezizi {

// Walks the fields of a product, feature or item list the way PemxToken
// splits it with `delimiter`, double quotes as both quote texts and quotes
// opening only where a value starts (QuoteOpening::atValueStart), giving
// each field as a view into the text instead of a copy: a double quote at the
// start of a field (blanks aside) or right after "=" or ";" opens a quoted
// part that the next double quote closes, and a delimiter inside it does not
// split; any other double quote is ordinary text. Each field loses its
// surrounding blanks and tabs and then its double quotes at both ends, a
// delimiter at the very end gives no empty last field, and an empty text
// gives none. The text must outlive the walk. Never fails.
class QuotedList {
public:
    QuotedList(std::string_view text, char delimiter);

    // A list over `field`, a field this list gave, split at `delimiter`; it
    // holds a double quote only if this list's text does, which saves the
    // search.
    QuotedList inner(std::string_view field, char delimiter) const {
        return QuotedList(field, delimiter, quoted_ && field.find('"') != std::string_view::npos);
    }

    // Gives the next field in `field`; false, `field` unchanged, once there
    // is none.
    bool next(std::string_view& field) {
        if (start_ >= text_.size()) return false;
        field = quoted_ ? nextQuoted() : nextPlain();
        return true;
    }

private:
    QuotedList(std::string_view text, char delimiter, bool quoted)
        : text_(text), delimiter_(delimiter), quoted_(quoted) {}

    static bool isBlank(char c) { return c == ' ' || c == '\t'; }

    // The next field of a text without double quotes: inline, since a
    // product text has several for every feature.
    std::string_view nextPlain() {
        const std::size_t size = text_.size();
        std::size_t last = text_.find(delimiter_, start_);
        if (last == std::string_view::npos) last = size;
        std::size_t first = start_;
        start_ = last == size ? size : last + 1;
        while (first < last && isBlank(text_[first])) ++first;
        while (last > first && isBlank(text_[last - 1])) --last;
        return text_.substr(first, last - first);
    }

    // The next field of a text that holds a double quote somewhere.
    std::string_view nextQuoted();

    std::string_view text_;
    char delimiter_;
    bool quoted_;  // the text holds a double quote at all
    std::size_t start_ = 0;
};

}  // namespace rovezizi

#endif
