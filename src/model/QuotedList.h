#ifndef ROVEZIZI_MODEL_QUOTEDLIST_H
#define ROVEZIZI_MODEL_QUOTEDLIST_H

#include <cstddef>
#include <forward_list>
#include <string>
#include <string_view>

namespace rovezizi {

// The position just after the quoted value that opens with the double quote
// at text[open]: a value whose inner double quotes all come in pairs (each
// pair standing for one quote) and whose closing quote is followed, white
// space aside, by the end of the text, ";", "^" or `delimiter`. Inside
// it ";", "^", "=", "|" and white space are ordinary characters. npos when
// no such value opens there; the quote then follows the token rules.
std::size_t quotedValueEnd(std::string_view text, std::size_t open, char delimiter);

// The position of the first `part` in `text` that does not lie inside a
// quoted value (quotedValueEnd) opening where a value starts: at the start
// of the text or right after "=" or ";". npos when there is none.
std::size_t findOutsideQuotedValues(std::string_view text, std::string_view part);

// The texts that unquoting made: a quoted value whose inner quotes come in
// pairs is given with each pair made one quote, which no view into the
// list's text can show. Each text stays in place until clear() or
// destruction, so views of it may be kept as long as views of the list's
// text. Allocates nothing until a text is kept.
class UnquotedTexts {
public:
    // `inner` (a quoted value without its outer quotes) with each pair of
    // double quotes made one, kept here.
    std::string_view keep(std::string_view inner);

    // Forgets every text kept; views of them become invalid.
    void clear() { texts_.clear(); }

private:
    std::forward_list<std::string> texts_;
};

// Walks the fields of a product, feature or item list the way PemxToken
// splits it with `delimiter`, double quotes as both quote texts and quotes
// opening only where a value starts (QuoteOpening::atValueStart), giving
// each field as a view into the text instead of a copy: a double quote at the
// start of a field (blanks aside) or right after "=" or ";" opens a quoted
// part, and a delimiter inside it does not split; any other double quote is
// ordinary text. A quoted part that is a quoted value (quotedValueEnd) runs
// to its closing quote; any other runs to the next double quote. A field
// that is one quoted value, blanks aside, is given as its inner text with
// each pair of quotes made one (kept in `unquoted` where that changes it).
// Every other field loses its surrounding blanks and tabs and then its
// double quotes at both ends. A delimiter at the very end gives no empty
// last field, and an empty text gives none. The text and `unquoted` must
// outlive the fields. Never fails.
class QuotedList {
public:
    QuotedList(std::string_view text, char delimiter, UnquotedTexts& unquoted);

    // A list over `field`, a field this list gave, split at `delimiter`; it
    // holds a double quote only if this list's text does, which saves the
    // search.
    QuotedList inner(std::string_view field, char delimiter) const {
        return QuotedList(field, delimiter, *unquoted_,
                          quoted_ && field.find('"') != std::string_view::npos);
    }

    // Gives the next field in `field`; false, `field` unchanged, once there
    // is none.
    bool next(std::string_view& field) {
        if (start_ >= text_.size()) return false;
        field = quoted_ ? nextQuoted(true) : nextPlain();
        return true;
    }

    // Gives the next field as next() does, but as it stands between its
    // blanks: the items of a key-value text are lists of values, whose
    // quotes are for the split of each value to read.
    bool nextItem(std::string_view& item) {
        if (start_ >= text_.size()) return false;
        item = quoted_ ? nextQuoted(false) : nextPlain();
        return true;
    }

private:
    QuotedList(std::string_view text, char delimiter, UnquotedTexts& unquoted, bool quoted)
        : text_(text), delimiter_(delimiter), quoted_(quoted), unquoted_(&unquoted) {}

    static bool isBlank(char c) { return c == ' ' || c == '\t'; }

    // text_[first, last) without the blanks and tabs at its ends.
    std::string_view withoutBlanks(std::size_t first, std::size_t last) const {
        while (first < last && isBlank(text_[first])) ++first;
        while (last > first && isBlank(text_[last - 1])) --last;
        return text_.substr(first, last - first);
    }

    // The next field of a text without double quotes: inline, since a
    // product text has several for every feature.
    std::string_view nextPlain() {
        const std::size_t size = text_.size();
        std::size_t last = text_.find(delimiter_, start_);
        if (last == std::string_view::npos) last = size;
        const std::size_t first = start_;
        start_ = last == size ? size : last + 1;
        return withoutBlanks(first, last);
    }

    // Where a field of a text with double quotes ends, and the first quoted
    // value in it (quotedValueEnd), [valueBegin, valueEnd); npos for both
    // when it holds none.
    struct QuotedField {
        std::size_t end;  // at its delimiter, or the end of the text
        std::size_t valueBegin;
        std::size_t valueEnd;
    };

    // The field that starts at `start`, read by the quoting rules of the
    // list: a delimiter inside a quoted part does not end it.
    QuotedField quotedFieldAt(std::size_t start) const;

    // The next field of a text that holds a double quote somewhere;
    // unquoted as a value when `unquote`.
    std::string_view nextQuoted(bool unquote);

    std::string_view text_;
    char delimiter_;
    bool quoted_;  // the text holds a double quote at all
    UnquotedTexts* unquoted_;
    std::size_t start_ = 0;
};

}  // namespace rovezizi

#endif
