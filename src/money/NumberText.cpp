#include "money/NumberText.h"

#include <cfloat>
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

NumberStart numberStart(std::string_view text) {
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
std::uint64_t magnitude(std::string_view text, std::size_t at, std::uint64_t limit) {
    std::uint64_t value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        value = value * 10 + static_cast<std::uint64_t>(text[at] - '0');
        if (value > limit) return limit + 1;
    }
    return value;
}

// Plain decimals of up to this many digits are exact as integers in a
// double, and so are the powers of ten they are divided by.
constexpr std::size_t kExactDigits = 15;
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The value of the plain decimal ("123", "12.50", ".5") at `at` when it has
// at most kExactDigits digits and no exponent: one correctly rounded
// division of two exact doubles, so the same double as the full conversion
// gives. False for any other number, which the full conversion reads.
// Only where doubles are computed as doubles: a wider register format (the
// x87 unit of 32-bit x86 builds) would round the quotient twice.
constexpr bool kDoubleArithmetic = FLT_EVAL_METHOD == 0;

bool shortDecimal(std::string_view text, std::size_t at, double& value) {
    std::uint64_t digits = 0;
    std::size_t count = 0;
    std::size_t fraction = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (isDigit(c)) {
            if (++count > kExactDigits) return false;
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            if (point) ++fraction;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) return false;
    value = static_cast<double>(digits) / kPowersOfTen[fraction];
    return true;
}

}  // namespace

bool exactPlainDecimal(std::string_view text, double& value) {
    // At most kExactDigits digits and one point.
    if (!kDoubleArithmetic || text.empty() || text.size() > kExactDigits + 1) return false;
    std::uint64_t digits = 0;
    std::size_t point = text.size();
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto digit = static_cast<unsigned>(static_cast<unsigned char>(text[at]) - '0');
        if (digit <= 9) {
            digits = digits * 10 + digit;
        } else if (text[at] != '.' || at == 0 || point != text.size()) {
            return false;
        } else {
            point = at;
        }
    }
    const bool hasPoint = point != text.size();
    if (text.size() - (hasPoint ? 1 : 0) > kExactDigits) return false;
    // The same one division as shortDecimal.
    value = static_cast<double>(digits) / kPowersOfTen[hasPoint ? text.size() - point - 1 : 0];
    return true;
}

double decimalValue(std::string_view text) {
    const NumberStart start = numberStart(text);
    const std::size_t at = start.digits;
    const bool leadingDigit = at < text.size() && isDigit(text[at]);
    const bool leadingPoint = at + 1 < text.size() && text[at] == '.' && isDigit(text[at + 1]);
    if (!leadingDigit && !leadingPoint) return 0.0;
    double value = 0.0;
    if (kDoubleArithmetic && shortDecimal(text, at, value)) {
        return start.negative ? -value : value;
    }
    const char* first = text.data() + at;
    const auto result =
        std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
    if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
    return start.negative ? -value : value;
}

std::uint32_t unsignedValue(std::string_view text) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
    const NumberStart start = numberStart(text);
    const std::uint64_t value = magnitude(text, start.digits, kMax);
    if (value > kMax) return std::numeric_limits<std::uint32_t>::max();
    const std::uint32_t low = static_cast<std::uint32_t>(value);
    return start.negative ? static_cast<std::uint32_t>(0u - low) : low;
}

std::int32_t signedValue(std::string_view text) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();
    const NumberStart start = numberStart(text);
    const std::uint64_t value = magnitude(text, start.digits, kMax + 1);
    if (start.negative) {
        if (value > kMax) return std::numeric_limits<std::int32_t>::min();
        return -static_cast<std::int32_t>(value);
    }
    if (value > kMax) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

}  // namespace rovezizi
