#include "model/KeyValueText.h"

#include <algorithm>
#include <cstddef>

#include "model/QuotedList.h"

namespace rovezizi {

namespace {

constexpr bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Half-open character range of a text.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool empty() const { return begin == end; }
};

// Walks the runs of a range of a text between separator characters,
// skipping empty runs. The separator test is a type of its own, so that it
// is inlined into the walk.
template <typename IsSeparator>
class Runs {
public:
    Runs(std::string_view text, Span range, IsSeparator isSeparator)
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
    std::string_view text_;
    std::size_t at_;
    std::size_t end_;
    IsSeparator isSeparator_;
};

// Items of the value lookup end at "^" and at white space other than the
// blank, which the lookup protects.
struct EndsItem {
    constexpr bool operator()(char c) const { return c == '^' || (c != ' ' && isWhiteSpace(c)); }
};
constexpr EndsItem endsItem;

struct EndsWord {
    constexpr bool operator()(char c) const { return c == '^' || isWhiteSpace(c); }
};
constexpr EndsWord endsWord;

struct IsEquals {
    constexpr bool operator()(char c) const { return c == '='; }
};
constexpr IsEquals isEquals;

// The end of an item's key or value: the end of the item or an "=".
struct EndsItemPart {
    constexpr bool operator()(char c) const { return endsItem(c) || isEquals(c); }
};

// Whether a double quote at `at` stands where a value starts: right after
// "=" or ";".
bool opensValue(std::string_view text, std::size_t at) {
    return at > 0 && at < text.size() && text[at] == '"' &&
           (text[at - 1] == '=' || text[at - 1] == ';');
}

// A double quote opens a quoted part only where a value starts. A quoted
// value (quotedValueEnd) runs to its closing quote; any other quoted part to
// the next double quote (the end of the text when it stays open). Gives the
// position after the part, or `at` itself when none starts there.
std::size_t afterQuoted(std::string_view text, std::size_t at) {
    if (!opensValue(text, at)) return at;
    const std::size_t end = quotedValueEnd(text, at, '^');
    if (end != std::string_view::npos) return end;
    const std::size_t close = text.find('"', at + 1);
    return close == std::string_view::npos ? text.size() : close + 1;
}

// The characters that `stops`, and the double quote, which may open a
// quoted value: looked up in one step each instead of tested one by one.
template <typename Stops>
struct StopTable {
    explicit constexpr StopTable(Stops stops) {
        for (int c = 0; c < 256; ++c) {
            const char each = static_cast<char>(c);
            marks[c] = stops(each) || each == '"';
        }
    }
    bool marks[256] = {};
};

// The position of the first character at or after `at` that `stops`, the
// inside of quoted values passed over.
template <typename Stops>
std::size_t runEnd(std::string_view text, std::size_t at, Stops stops) {
    static constexpr StopTable<Stops> kTable(Stops{});
    while (at < text.size()) {
        while (at < text.size() && !kTable.marks[static_cast<unsigned char>(text[at])]) ++at;
        if (at == text.size()) break;
        // Only a double quote can open a quoted value.
        const std::size_t after = text[at] == '"' ? afterQuoted(text, at) : at;
        if (after != at) {
            at = after;
        } else if (stops(text[at])) {
            break;
        } else {
            ++at;
        }
    }
    return at;
}

// Whether the characters of `span` are `key`; with `blanksAsBars` each
// blank counts as "|", the way the value lookup protects blanks, so that an
// item key holding a blank cannot match. An empty span is no key at all.
bool keyMatches(std::string_view text, Span span, std::string_view key, bool blanksAsBars) {
    if (span.empty() || span.end - span.begin != key.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        char c = text[span.begin + i];
        if (blanksAsBars && c == ' ') c = '|';
        if (c != key[i]) return false;
    }
    return true;
}

// Finds the first item whose key is `key` and, when `value` is not null,
// the span of its value. One pass, which ends at the matching key when the
// value is not wanted: an item is a run of characters that do not end items,
// its key the first run of characters other than "=" in it, its value the
// next such run.
bool findItem(std::string_view text, std::string_view key, Span* value) {
    // An item key matches the key character for character (a "|" of the key
    // excepted, which a blank of the text matches): a text without the key
    // has no item with it.
    if (key.find('|') == std::string_view::npos && text.find(key) == std::string_view::npos) {
        return false;
    }
    const std::size_t size = text.size();
    const auto partEnd = [&text](std::size_t at) { return runEnd(text, at, EndsItemPart()); };
    const auto partStart = [&text, size](std::size_t at) {
        while (at < size && isEquals(text[at])) ++at;
        return at;
    };
    std::size_t at = 0;
    for (;;) {
        while (at < size && endsItem(text[at])) ++at;
        if (at == size) return false;
        Span part{partStart(at), 0};
        part.end = partEnd(part.begin);
        at = part.end;
        if (keyMatches(text, part, key, true)) {
            if (value != nullptr) {
                value->begin = partStart(at);
                value->end = partEnd(value->begin);
            }
            return true;
        }
        at = runEnd(text, at, endsItem);
    }
}

// The value of `text` in `found` with each "|" outside its quoted values
// read as a blank.
void assignValue(std::string_view text, Span found, std::string& value) {
    value.assign(text.substr(found.begin, found.end - found.begin));
    for (std::size_t at = found.begin; at < found.end;) {
        const std::size_t end =
            opensValue(text, at) ? quotedValueEnd(text, at, '^') : std::string_view::npos;
        if (end != std::string_view::npos) {
            at = end;
            continue;
        }
        if (text[at] == '|') value[at - found.begin] = ' ';
        ++at;
    }
}

}  // namespace

bool findValue(std::string_view text, std::string_view key, std::string& value) {
    value.clear();
    Span found;
    if (!findItem(text, key, &found)) return false;
    assignValue(text, found, value);
    return true;
}

bool findValueView(std::string_view text, std::string_view key, std::string& spare,
                   std::string_view& value) {
    value = std::string_view();
    Span found;
    if (!findItem(text, key, &found)) return false;
    value = text.substr(found.begin, found.end - found.begin);
    // Only a "|" can make the value differ from its characters.
    if (value.find('|') != std::string_view::npos) {
        assignValue(text, found, spare);
        value = spare;
    }
    return true;
}

bool holdsKeyValue(std::string_view text, std::string_view key) {
    return findItem(text, key, nullptr);
}

bool hasKey(std::string_view text, std::string_view key) {
    // A word that starts with the key and "=" has it as its first part,
    // however long the word: told without finding the word's end, when the
    // key holds nothing that ends a word, opens a quote or parts a word.
    const bool plainKey = !key.empty() && std::none_of(key.begin(), key.end(), [](char c) {
        return endsWord(c) || isEquals(c) || c == '"';
    });
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && endsWord(text[at])) ++at;
        if (plainKey && text.compare(at, key.size(), key) == 0 && at + key.size() < text.size() &&
            isEquals(text[at + key.size()])) {
            return true;
        }
        const Span word{at, runEnd(text, at, endsWord)};
        if (word.empty()) break;
        if (keyMatches(text, Runs(text, word, isEquals).next(), key, false)) return true;
        at = word.end;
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
