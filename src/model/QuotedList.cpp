/*
 * Splits texts into fields while leaving alone the separators inside double quotes. quotedValueEnd
 * decides whether a quote opens a well-formed value; the search and the field walk both ask it,
 * and each has its own way on when the answer is npos. nextQuoted finds the extent of a field,
 * trims it, moves the list on and only then takes the quotes off.
 */
#include "model/QuotedList.h"

namespace rovezizi {

namespace {

constexpr char kQuote = '"';

// White space as the key-value texts know it, where an item also ends (a
// carriage return of a line read without translation included).
bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool startsValue(std::string_view text, std::size_t at) {
    return at == 0 || text[at - 1] == '=' || text[at - 1] == ';';
}

}  // namespace

std::size_t quotedValueEnd(std::string_view text, std::size_t open, char delimiter) {
    const std::size_t size = text.size();
    std::size_t at = open + 1;
    for (;;) {
        at = text.find(kQuote, at);
        if (at == std::string_view::npos) return std::string_view::npos;
        if (at + 1 < size && text[at + 1] == kQuote) {
            at += 2;
            continue;
        }
        break;
    }
    const std::size_t end = at + 1;
    // White space after the closing quote is looked past but not included in the result. In
    // ""CF"";x the second quote is followed by C, so the answer is npos.
    std::size_t next = end;
    while (next < size && isWhiteSpace(text[next])) ++next;
    if (next == size) return end;
    const char c = text[next];
    return c == ';' || c == '^' || c == delimiter ? end : std::string_view::npos;
}

std::size_t findOutsideQuotedValues(std::string_view text, std::string_view part) {
    const std::size_t found = text.find(part);
    // Most texts hold no double quote before the part: nothing to pass over.
    if (found == std::string_view::npos ||
        text.substr(0, found).find(kQuote) == std::string_view::npos) {
        return found;
    }
    for (std::size_t at = 0; at + part.size() <= text.size();) {
        if (text[at] == kQuote && startsValue(text, at)) {
            const std::size_t end = quotedValueEnd(text, at, '^');
            // On npos the quote counts as an ordinary character, so the part may still be found
            // after it.
            if (end != std::string_view::npos) {
                at = end;
                continue;
            }
        }
        if (text.compare(at, part.size(), part) == 0) return at;
        ++at;
    }
    return std::string_view::npos;
}

std::string_view UnquotedTexts::keep(std::string_view inner) {
    // Adding a node to the list moves no other node, so earlier views hold even where a short text
    // lies inside the string object itself.
    std::string& text = texts_.emplace_front();
    text.reserve(inner.size());
    for (std::size_t at = 0; at < inner.size(); ++at) {
        text += inner[at];
        // A pair stands for one quote.
        if (inner[at] == kQuote && at + 1 < inner.size() && inner[at + 1] == kQuote) ++at;
    }
    return text;
}

QuotedList::QuotedList(std::string_view text, char delimiter, UnquotedTexts& unquoted)
    : text_(text),
      delimiter_(delimiter),
      quoted_(text.find(kQuote) != std::string_view::npos),
      unquoted_(&unquoted) {}

QuotedList::QuotedField QuotedList::quotedFieldAt(std::size_t start) const {
    const std::size_t size = text_.size();
    QuotedField field{start, std::string_view::npos, std::string_view::npos};
    // A reference, so moving cut moves the end of the returned field.
    std::size_t& cut = field.end;
    bool valueStart = true;
    bool inQuote = false;
    while (cut < size) {
        const char c = text_[cut];
        if (inQuote) {
            // Without a closing quote this runs to the end of the text: "open;never;closed stays
            // one field.
            inQuote = c != kQuote;
            valueStart = false;
        } else if (c == delimiter_) {
            break;
        } else if (valueStart && c == kQuote) {
            const std::size_t end = quotedValueEnd(text_, cut, delimiter_);
            if (end != std::string_view::npos) {
                if (field.valueBegin == std::string_view::npos) {
                    field.valueBegin = cut;
                    field.valueEnd = end;
                }
                cut = end;
                valueStart = false;
                continue;
            }
            inQuote = true;
        } else {
            // Blanks keep a value start open, so a quote after "= " still opens one. The ";"
            // matters only when the list splits at another character.
            valueStart = c == '=' || c == ';' || (valueStart && isBlank(c));
        }
        ++cut;
    }
    return field;
}

std::string_view QuotedList::nextQuoted(bool unquote) {
    const QuotedField extent = quotedFieldAt(start_);
    const std::string_view field = withoutBlanks(start_, extent.end);
    // With "a;" the start becomes 2, the size of the text, so no empty last field follows.
    start_ = extent.end == text_.size() ? text_.size() : extent.end + 1;
    if (!unquote) return field;
    const auto first = static_cast<std::size_t>(field.data() - text_.data());
    // True only when the value fills the whole trimmed field; "a"=1 fails this and loses just its
    // end quotes below.
    if (first == extent.valueBegin && first + field.size() == extent.valueEnd) {
        const std::string_view inner = field.substr(1, field.size() - 2);
        return inner.find(kQuote) == std::string_view::npos ? inner : unquoted_->keep(inner);
    }
    const std::size_t begin = field.find_first_not_of(kQuote);
    // A field of nothing but quotes gives an empty view.
    if (begin == std::string_view::npos) return field.substr(field.size());
    return field.substr(begin, field.find_last_not_of(kQuote) + 1 - begin);
}

}  // namespace rovezizi
