#include "money/MoneyAmount.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

namespace rovezizi {

namespace {

// The characters that may stand in an amount besides digits.
constexpr std::string_view kAmountMarks = "',. ";

// White space as the C library's "C" locale knows it; fixed here so that a
// locale set by the host changes nothing.
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// True when `text` is not empty and holds only digits and the marks of
// kAmountMarks.
bool isAmountText(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return isDigit(c) || c == '\'' || c == ',' || c == '.' || c == ' ';
    });
}

std::string withoutChar(const std::string& text, char unwanted) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (c != unwanted) kept += c;
    }
    return kept;
}

// 1-based position of the last `c` in `text`, 0 when absent.
std::size_t lastPosition(std::string_view text, char c) {
    const std::size_t at = text.rfind(c);
    return at == std::string_view::npos ? 0 : at + 1;
}

// A price text after its first character, without the "!"s at its ends:
// what the normalizing rules rewrite. `text` is not empty.
std::string_view trimmedRest(std::string_view text) {
    const std::string_view rest = text.substr(1);
    const std::size_t begin = rest.find_first_not_of('!');
    return begin == std::string_view::npos
               ? std::string_view()
               : rest.substr(begin, rest.find_last_not_of('!') + 1 - begin);
}

// The marks that may stand between the digit runs of an amount in a
// country's notation.
enum class AmountMark { none, period, comma, apostrophe, blank, noBreakSpace };

// The mark at text[at] and its length in bytes (0 when there is none).
AmountMark amountMarkAt(std::string_view text, std::size_t at, std::size_t& length) {
    length = 1;
    switch (text[at]) {
        case '.':
            return AmountMark::period;
        case ',':
            return AmountMark::comma;
        case '\'':
            return AmountMark::apostrophe;
        case ' ':
            return AmountMark::blank;
        case '\xA0':
            return AmountMark::noBreakSpace;
        case '\xC2':
            if (at + 1 < text.size() && text[at + 1] == '\xA0') {
                length = 2;
                return AmountMark::noBreakSpace;
            }
            break;
        default:
            break;
    }
    length = 0;
    return AmountMark::none;
}

bool canMarkDecimals(AmountMark mark) {
    return mark == AmountMark::period || mark == AmountMark::comma;
}

// The digits at text[at] onwards; `at` moves past them.
std::string_view digitRunAt(std::string_view text, std::size_t& at) {
    const std::size_t begin = at;
    while (at < text.size() && isDigit(text[at])) ++at;
    return text.substr(begin, at - begin);
}

// A digit run after the first one of an amount, with the mark before it.
struct MarkedRun {
    AmountMark mark;
    std::string_view digits;
};

// The start of a text read as digit runs between marks: the first run, each
// later run with the mark before it, and the text after the last.
struct DigitRuns {
    std::string_view head;
    std::vector<MarkedRun> runs;
    std::string_view tail;
};

// The digit runs `text` starts with; a mark ends them unless a digit
// follows it.
DigitRuns digitRunsOf(std::string_view text) {
    DigitRuns read;
    std::size_t at = 0;
    read.head = digitRunAt(text, at);
    while (!read.head.empty() && at < text.size()) {
        std::size_t length = 0;
        const AmountMark mark = amountMarkAt(text, at, length);
        if (mark == AmountMark::none || at + length >= text.size() || !isDigit(text[at + length])) {
            break;
        }
        at += length;
        read.runs.push_back({mark, digitRunAt(text, at)});
    }
    read.tail = text.substr(at);
    return read;
}

// How the marks of an amount read: the runs after the head that are digit
// groups, and whether the last run is the decimals.
struct MarkReading {
    std::size_t groups;
    bool decimals;
};

// The reading of the marks between `read`'s runs as one notation: groups of
// three digits after a head of at most three, all behind the same mark, and
// decimals behind a "." or "," that is not the groups' mark. False when they
// do not read so, or when one "." or "," before three digits may group them
// or mark decimals alike. `read` holds one run after its head at least.
bool readMarks(const DigitRuns& read, MarkReading& reading) {
    const std::vector<MarkedRun>& runs = read.runs;
    const AmountMark last = runs.back().mark;
    if (runs.size() == 1 && canMarkDecimals(last) && runs.back().digits.size() == 3) return false;
    const bool sameMarks = std::all_of(runs.begin(), runs.end(),
                                       [last](const MarkedRun& run) { return run.mark == last; });
    reading.decimals = canMarkDecimals(last) && (runs.size() == 1 || !sameMarks);
    reading.groups = reading.decimals ? runs.size() - 1 : runs.size();
    if (reading.groups > 0 && read.head.size() > 3) return false;
    return std::all_of(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(reading.groups),
                       [&runs, &reading, last](const MarkedRun& run) {
                           return run.digits.size() == 3 && run.mark == runs.front().mark &&
                                  !(reading.decimals && run.mark == last);
                       });
}

// The amount in a country's notation that `text` starts with, in plain
// notation, followed by the rest of the text; false when the text does not
// start with such an amount (normalizePriceAnswer tells which).
bool plainLeadingAmount(std::string_view text, std::string& plain) {
    const DigitRuns read = digitRunsOf(text);
    if (read.head.empty() || read.runs.empty()) return false;
    if (!read.tail.empty() && isAmountText(read.tail)) return false;
    MarkReading reading{};
    if (!readMarks(read, reading)) return false;
    plain.assign(read.head);
    for (std::size_t i = 0; i < reading.groups; ++i) plain.append(read.runs[i].digits);
    if (reading.decimals) {
        plain += '.';
        plain.append(read.runs.back().digits);
    }
    plain.append(read.tail);
    return true;
}

struct FixedParts {
    std::string integer;
    std::string fraction;
};

// `value` (finite, not negative) in fixed notation with exactly `decimals`
// fraction digits, cut rather than rounded: the caller has added the half
// unit already. A few digits more than kept are written first so that the
// cut sees the sum, not a second rounding at the kept place.
FixedParts cutFixed(double value, unsigned decimals) {
    // Past this many fraction digits a double has only zeros to show.
    constexpr unsigned kMostDigits = 1100;
    const unsigned written = decimals < kMostDigits - 6 ? decimals + 6 : kMostDigits;
    // The largest double has 309 integer digits.
    std::string text(320 + written, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::fixed, static_cast<int>(written));
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    const std::size_t point = text.find('.');
    FixedParts parts{text.substr(0, point), text.substr(point + 1, decimals)};
    parts.fraction.append(decimals - parts.fraction.size(), '0');
    return parts;
}

std::string groupDigits(const std::string& digits, const std::string& thousand) {
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 * thousand.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::size_t fromRight = digits.size() - i;
        if (i > 0 && fromRight % 3 == 0) grouped += thousand;
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

std::string translateChars(const std::string& text, const std::string& from,
                           const std::string& to) {
    std::string result = text;
    for (char& c : result) {
        const std::size_t at = from.find(c);
        if (at != std::string::npos) c = at < to.size() ? to[at] : ' ';
    }
    return result;
}

bool isAmount(const std::string& text) {
    return isAmountText(text);
}

bool separatorsOf(const std::string& amount, std::string& decimal, std::string& thousand) {
    decimal.clear();
    thousand.clear();
    if (!isAmount(amount)) return false;
    const std::size_t last = amount.find_last_of(".,");
    if (last == std::string::npos) return true;
    decimal = amount.substr(last, 1);
    if (last > 3) {
        const std::size_t first = amount.find_first_of(kAmountMarks);
        // The head holds `last` itself at the latest, so `first` is in range.
        if (first < last) thousand = amount.substr(first, 1);
    }
    return true;
}

bool splitCurrency(const std::string& token, std::string& amount, std::string& currency) {
    amount.clear();
    currency.clear();
    const std::size_t begin = token.find_first_not_of(kWhiteSpace);
    if (begin == std::string::npos) return false;
    const std::size_t end = token.find_last_not_of(kWhiteSpace) + 1;
    const std::string word = token.substr(begin, end - begin);
    if (word.find_first_of(kWhiteSpace) != std::string::npos) return false;
    std::size_t digit = 0;
    while (digit < word.size() && !isDigit(word[digit])) ++digit;
    if (digit == word.size() || digit == 0) return false;
    const std::string tail = word.substr(digit);
    if (isAmount(tail)) {
        amount = tail;
        currency = word.substr(0, digit);
    }
    return !amount.empty();
}

// Built in one pass into one string: the add job normalises every price
// the pricing library gives.
std::string normalizeAmount(const std::string& text) {
    if (text.empty()) return text;
    const std::string_view rest = trimmedRest(text);
    std::string normal;
    normal.reserve(1 + rest.size());
    normal += text[0];
    if (!isAmountText(rest)) return normal.append(rest);
    // The mark that comes last is the decimal point; the other one groups
    // digits. An amount with neither stays as it is.
    const std::size_t comma = lastPosition(rest, ',');
    const std::size_t period = lastPosition(rest, '.');
    const char grouping = comma < period ? ',' : comma > period ? '.' : '\0';
    for (const char c : rest) {
        if (grouping == '\0' || c != grouping) normal += (grouping == '.' && c == ',') ? '.' : c;
    }
    return normal;
}

bool isNormalAmount(std::string_view text) {
    // Without "!" nothing is trimmed; without "," a period stays the decimal
    // point and nothing is grouped.
    return std::none_of(text.begin(), text.end(), [](char c) { return c == ',' || c == '!'; });
}

std::string normalizePriceAnswer(const std::string& text) {
    if (text.empty()) return text;
    std::string trimmed(1, text[0]);
    trimmed.append(trimmedRest(text));
    std::string plain;
    return plainLeadingAmount(trimmed, plain) ? plain : normalizeAmount(text);
}

bool isNormalPriceAnswer(std::string_view text) {
    std::size_t periods = 0;
    for (const char c : text) {
        if (c == ',' || c == '!' || c == '\'' || c == ' ' || c == '\xA0') return false;
        if (c == '.' && ++periods > 1) return false;
    }
    return true;
}

std::string dropThousands(const std::string& amount) {
    const std::size_t comma = amount.find(',');
    const std::size_t period = amount.find('.');
    if (comma == std::string::npos || period == std::string::npos) return amount;
    return withoutChar(amount, comma < period ? ',' : '.');
}

std::string formatAmount(double value, const std::string& decimal, const std::string& thousand,
                         unsigned decimals) {
    if (!std::isfinite(value)) value = 0.0;
    if (value < 0.0) return "-" + formatAmount(-value, decimal, thousand, decimals);
    if (decimal.find_first_not_of(' ') == std::string::npos) decimals = 0;
    double unit = 1.0;
    for (unsigned i = 0; i < decimals && std::isfinite(unit); ++i) unit *= 10.0;
    const FixedParts parts = cutFixed(value + 0.5 / unit, decimals);
    return groupDigits(parts.integer, thousand) + decimal + parts.fraction;
}

}  // namespace rovezizi
