#include "records/PemxToken.h"

#include <ostream>
#include <string_view>
#include <utility>

namespace rovezizi {

namespace {

// The token lists the system splits (feature lists, product values,
// key-value items) fit in this without growing.
constexpr std::size_t kExpectedTokens = 100;

// Room for the tokens a source can give, one more than its delimiters, up
// to kExpectedTokens: a short list takes no more than it needs (a block of
// a hundred strings for every list made the allocator's work grow with the
// size of the heap), and a list of up to a hundred tokens never grows.
std::size_t roomFor(std::string_view source, std::string_view delimiter) {
    std::size_t room = 1;
    if (delimiter.empty()) return room;
    for (std::size_t at = source.find(delimiter);
         at != std::string_view::npos && room < kExpectedTokens;
         at = source.find(delimiter, at + delimiter.size())) {
        ++room;
    }
    return room;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Counts the occurrences of `quote` that lie wholly inside [from, end),
// left to right without overlap, and moves `from` to `end` less what could
// still be the start of an occurrence crossing `end`: a token that grows
// past `end` is counted on from there, so no character is scanned twice.
std::size_t countQuotes(std::string_view text, std::string_view quote, std::size_t& from,
                        std::size_t end) {
    const std::string_view inside = text.substr(0, end);
    std::size_t count = 0;
    for (std::size_t at = inside.find(quote, from); at != std::string_view::npos;
         at = inside.find(quote, from)) {
        ++count;
        from = at + quote.size();
    }
    const std::size_t keep = quote.size() - 1;
    if (end > from + keep) {
        from = end - keep;
    }
    return count;
}

bool matchesAt(const std::string& text, std::size_t at, const std::string& part) {
    return !part.empty() && text.compare(at, part.size(), part) == 0;
}

bool startsWith(const std::string& text, std::size_t first, std::size_t last,
                const std::string& part) {
    return last - first >= part.size() && text.compare(first, part.size(), part) == 0;
}

bool endsWith(const std::string& text, std::size_t first, std::size_t last,
              const std::string& part) {
    return last - first >= part.size() && text.compare(last - part.size(), part.size(), part) == 0;
}

}  // namespace

PemxToken::PemxToken(std::string source, std::string delimiter, std::string stripQuote,
                     std::string groupingQuote, QuoteOpening opening)
    : source_(std::move(source)),
      delimiter_(std::move(delimiter)),
      stripQuote_(std::move(stripQuote)),
      groupingQuote_(std::move(groupingQuote)),
      opening_(opening) {
    split();
}

const std::string& PemxToken::token(std::size_t position) const {
    static const std::string kNone;
    if (position == 0 || position > tokens_.size()) {
        return kNone;
    }
    return tokens_[position - 1];
}

void PemxToken::setDelimiter(const std::string& delimiter) {
    if (delimiter != delimiter_) {
        delimiter_ = delimiter;
        split();
    }
}

void PemxToken::setStripQuote(const std::string& stripQuote) {
    if (stripQuote != stripQuote_) {
        stripQuote_ = stripQuote;
        split();
    }
}

void PemxToken::setGroupingQuote(const std::string& groupingQuote) {
    if (groupingQuote != groupingQuote_) {
        groupingQuote_ = groupingQuote;
        split();
    }
}

void PemxToken::dump(std::ostream& out) const {
    out << "-->PemxToken : '" << source_ << "'\n";
    for (std::size_t p = 1; p <= tokens_.size(); ++p) {
        out << "  Token " << p << " : " << tokens_[p - 1] << '\n';
    }
}

// The source is walked once with positions into it: each token is found by
// its bounds and copied out once, and quotes are counted only over the
// characters a token gains.
void PemxToken::split() {
    if (opening_ == QuoteOpening::atValueStart) {
        splitValues();
        return;
    }
    constexpr std::size_t npos = std::string::npos;
    tokens_.clear();
    tokens_.reserve(roomFor(source_, delimiter_));
    const std::size_t size = source_.size();
    // Quotes that the source does not hold need no counting and no stripping.
    const bool grouped = !groupingQuote_.empty() && source_.find(groupingQuote_) != npos;
    const bool stripped = !stripQuote_.empty() && source_.find(stripQuote_) != npos;
    std::size_t start = 0;
    while (start < size) {
        // An empty delimiter never occurs: the rest is one token.
        std::size_t cut = delimiter_.empty() ? npos : source_.find(delimiter_, start);
        std::size_t quoteScan = start;
        std::size_t quotes = 0;
        while (cut != npos && grouped) {
            quotes += countQuotes(source_, groupingQuote_, quoteScan, cut);
            if (quotes % 2 == 0) {
                break;
            }
            // The delimiter stands inside quotes: the token runs on to the
            // next one, or to the end of the source when the quote stays open.
            cut = source_.find(delimiter_, cut + 1);
        }
        tokens_.push_back(cleanToken(start, cut == npos ? size : cut, stripped));
        start = cut == npos ? size : cut + delimiter_.size();
    }
}

// A grouping quote opens only where a value starts (at the start of a token,
// blanks aside, or right after "=" or ";"), and the next one closes it; a
// quote left open runs to the end of the source. One pass over the source.
void PemxToken::splitValues() {
    tokens_.clear();
    tokens_.reserve(roomFor(source_, delimiter_));
    const std::size_t size = source_.size();
    const bool stripped = !stripQuote_.empty() && source_.find(stripQuote_) != std::string::npos;
    std::size_t start = 0;
    while (start < size) {
        std::size_t at = start;
        bool valueStart = true;
        bool quoted = false;
        while (at < size) {
            if (quoted) {
                quoted = !matchesAt(source_, at, groupingQuote_);
                at += quoted ? 1 : groupingQuote_.size();
                valueStart = false;
                continue;
            }
            // An empty delimiter never occurs: the rest is one token.
            if (matchesAt(source_, at, delimiter_)) break;
            if (valueStart && matchesAt(source_, at, groupingQuote_)) {
                quoted = true;
                at += groupingQuote_.size();
                continue;
            }
            const char c = source_[at];
            valueStart = c == '=' || c == ';' || (valueStart && isBlank(c));
            ++at;
        }
        tokens_.push_back(cleanToken(start, at, stripped));
        start = at == size ? size : at + delimiter_.size();
    }
}

std::string PemxToken::cleanToken(std::size_t first, std::size_t last, bool stripped) const {
    while (first < last && isBlank(source_[first])) {
        ++first;
    }
    while (last > first && isBlank(source_[last - 1])) {
        --last;
    }
    if (stripped) {
        while (startsWith(source_, first, last, stripQuote_)) {
            first += stripQuote_.size();
        }
        while (endsWith(source_, first, last, stripQuote_)) {
            last -= stripQuote_.size();
        }
    }
    return source_.substr(first, last - first);
}

}  // namespace rovezizi
