#include "model/KeyValueText.h"

#include <cstddef>

namespace rovezizi {

namespace {

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Half-open character range of a text.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool empty() const { return begin == end; }
};

// Walks the runs of a range of a text between separator characters,
// skipping empty runs.
class Runs {
public:
    using IsSeparator = bool (*)(char);

    Runs(const std::string& text, Span range, IsSeparator isSeparator)
        : text_(text), at_(range.begin), end_(range.end), isSeparator_(isSeparator) {}

    // The next non-empty run; an empty span once there is none.
    Span next() {
        while (at_ < end_ && isSeparator_(text_[at_])) ++at_;
        Span run{at_, at_};
        while (at_ < end_ && !isSeparator_(text_[at_])) ++at_;
        run.end = at_;
        return run;
    }

private:
    const std::string& text_;
    std::size_t at_;
    std::size_t end_;
    IsSeparator isSeparator_;
};

// Items of the value lookup end at "^" and at white space other than the
// blank, which the lookup protects.
bool endsItem(char c) { return c == '^' || (c != ' ' && isWhiteSpace(c)); }

bool endsWord(char c) { return c == '^' || isWhiteSpace(c); }

bool isEquals(char c) { return c == '='; }

// Whether the characters of `span` are `key`; with `blanksAsBars` each
// blank counts as "|", the way the value lookup protects blanks, so that an
// item key holding a blank cannot match. An empty span is no key at all.
bool keyMatches(const std::string& text, Span span, const std::string& key, bool blanksAsBars) {
    if (span.empty() || span.end - span.begin != key.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        char c = text[span.begin + i];
        if (blanksAsBars && c == ' ') c = '|';
        if (c != key[i]) return false;
    }
    return true;
}

}  // namespace

bool findValue(const std::string& text, const std::string& key, std::string& value) {
    value.clear();
    Runs items(text, Span{0, text.size()}, endsItem);
    for (Span item = items.next(); !item.empty(); item = items.next()) {
        Runs parts(text, item, isEquals);
        if (!keyMatches(text, parts.next(), key, true)) continue;
        const Span found = parts.next();
        value.assign(text, found.begin, found.end - found.begin);
        for (char& c : value) {
            if (c == '|') c = ' ';
        }
        return true;
    }
    return false;
}

bool hasKey(const std::string& text, const std::string& key) {
    Runs words(text, Span{0, text.size()}, endsWord);
    for (Span word = words.next(); !word.empty(); word = words.next()) {
        if (keyMatches(text, Runs(text, word, isEquals).next(), key, false)) return true;
    }
    return false;
}

bool valueAfterKey(const std::string& item, const std::string& key, std::string& value) {
    value.clear();
    const std::size_t at = item.find(key + "=");
    if (at == std::string::npos) return false;
    value = item.substr(at + key.size() + 1);
    return !value.empty();
}

}  // namespace rovezizi

