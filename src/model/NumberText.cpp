/*
 * Reads a number from the front of a text and ignores what follows it; a text without a number
 * gives zero. The three conversions first pass over white space and one sign through numberStart.
 * The whole-number ones then share magnitude, which caps what it reads, and apply sign and range
 * themselves.
 */
#include "model/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

namespace rovezizi {

namespace {

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The part of a number text before its digits: white space and a sign.
struct NumberStart {
    std::size_t digits = 0;
    bool negative = false;
};

NumberStart numberStart(const std::string& text) {
    NumberStart start;
    std::size_t i = 0;
    while (i < text.size() && isWhiteSpace(text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        start.negative = text[i] == '-';
        ++i;
    }
    start.digits = i;
    return start;
}

// The magnitude of the digits from `at`, stopping early once it is known to
// exceed `limit` (it then gives limit + 1).
std::uint64_t magnitude(const std::string& text, std::size_t at, std::uint64_t limit) {
    // `value` is at most `limit` before each multiplication, so with the 32-bit limits used here
    // the 64-bit arithmetic cannot overflow, however many digits follow.
    std::uint64_t value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        value = value * 10 + static_cast<std::uint64_t>(text[at] - '0');
        if (value > limit) return limit + 1;
    }
    return value;
}

}  // namespace

double decimalValue(const std::string& text) {
    const NumberStart start = numberStart(text);
    const std::size_t at = start.digits;
    // from_chars would also take "inf", "nan" or a further minus; asking for a digit or a point
    // with a digit first makes those, and "+-5", give zero.
    const bool leadingDigit = at < text.size() && isDigit(text[at]);
    const bool leadingPoint = at + 1 < text.size() && text[at] == '.' && isDigit(text[at + 1]);
    if (!leadingDigit && !leadingPoint) return 0.0;
    double value = 0.0;
    const char* first = text.data() + at;
    const auto result =
        std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
    // A number outside the range of double, such as "1e999", counts as zero.
    if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
    return start.negative ? -value : value;
}

std::uint32_t unsignedValue(const std::string& text) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
    const NumberStart start = numberStart(text);
    const std::uint64_t value = magnitude(text, start.digits, kMax);
    // Comes before the sign is looked at, so "-4294967296" gives the maximum too.
    if (value > kMax) return std::numeric_limits<std::uint32_t>::max();
    const std::uint32_t low = static_cast<std::uint32_t>(value);
    // A minus wraps modulo 2^32: "-1" gives 4294967295.
    return start.negative ? static_cast<std::uint32_t>(0u - low) : low;
}

std::int32_t signedValue(const std::string& text) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();
    const NumberStart start = numberStart(text);
    const std::uint64_t value = magnitude(text, start.digits, kMax + 1);
    if (start.negative) {
        // 2147483648 does not fit the signed type, so it must be caught before the cast and
        // negation below.
        if (value > kMax) return std::numeric_limits<std::int32_t>::min();
        return -static_cast<std::int32_t>(value);
    }
    if (value > kMax) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

}  // namespace rovezizi
