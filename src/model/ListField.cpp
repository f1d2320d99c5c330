#include "model/ListField.h"

#include <algorithm>
#include <cstring>

namespace rovezizi {

namespace {

constexpr char kQuote = '"';

// The characters that put a value inside quotes wherever they stand: the
// delimiters of the texts, the key mark, the bar that reading turns into a
// blank, the quote itself, and the white space that ends an item.
struct QuotingTable {
    constexpr QuotingTable() {
        for (const char c : {';', '^', '=', '|', kQuote, '\t', '\n', '\v', '\f', '\r'}) {
            marks[static_cast<unsigned char>(c)] = true;
        }
    }
    bool marks[256] = {};
};
constexpr QuotingTable kQuoting;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The length of `value` written inside quotes, each quote of it doubled.
std::size_t quotedSize(std::string_view value) {
    return value.size() + 2 +
           static_cast<std::size_t>(std::count(value.begin(), value.end(), kQuote));
}

// Writes `value` inside quotes, each quote of it doubled, at `at`; gives the
// position after it.
char* putQuoted(char* at, std::string_view value) {
    *at++ = kQuote;
    for (const char c : value) {
        *at++ = c;
        if (c == kQuote) *at++ = kQuote;
    }
    *at++ = kQuote;
    return at;
}

}  // namespace

std::string listField(std::string_view value) {
    std::string field;
    appendListField(field, value);
    return field;
}

void appendListField(std::string& text, std::string_view value) {
    // Most values are written as they are: looked at once.
    if (!isQuotedInList(value)) {
        text.append(value);
        return;
    }
    const std::size_t at = text.size();
    text.resize(at + quotedSize(value));
    putQuoted(&text[at], value);
}

bool isQuotedInList(std::string_view value) {
    if (value.empty()) return false;
    if (isBlank(value.front()) || isBlank(value.back())) return true;
    // One table look-up a character: the add job writes some twenty values
    // a product.
    return std::any_of(value.begin(), value.end(),
                       [](char c) { return kQuoting.marks[static_cast<unsigned char>(c)]; });
}

char* putListField(char* at, std::string_view value) {
    if (!isQuotedInList(value)) {
        // An empty view may have no characters at all to copy from.
        if (!value.empty()) std::memcpy(at, value.data(), value.size());
        return at + value.size();
    }
    return putQuoted(at, value);
}

}  // namespace rovezizi
