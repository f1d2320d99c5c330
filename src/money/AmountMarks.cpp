/*
 * Recognises the marks around and inside printed amounts by comparing raw bytes with fixed tables.
 * Two templates match a table forwards from a byte or backwards from an end, and the trimming,
 * sign and currency functions are built on them. Price texts are checked by peeling sign marks off
 * both ends and then walking digits and group marks. Nothing is stored between calls, and returned
 * views point into the caller's text or the static tables.
 */
#include "money/AmountMarks.h"

#include "money/DigitScripts.h"

namespace rovezizi {

namespace {

// Longest first, so that the bytes of a UTF-8 mark are never read as a
// single-byte one.
constexpr std::string_view kGroupMarks[] = {
    "\xE2\x80\xAF",
    "\xE2\x80\x99",
    "\xE2\xB9\x81",
    "\xC2\xA0",
    "\xD9\xAC",
    "\xD9\xAB",
    "\xD8\x8C",
    " ",
    ".",
    ",",
    "'",
    "\xA0",
    "\x92",
    kKoi8NoBreakSpace,
};

constexpr std::string_view kSignMarks[] = {
    "\xE2\x88\x92", "\xE2\x80\x8E", "\xE2\x80\x8F", "\xD8\x9C", "-", "(", ")",
};

// The no-break spaces that stand between a currency and the digits.
constexpr std::string_view kGluedSpaces[] = {"\xE2\x80\xAF", "\xC2\xA0", "\xA0"};

// The first entry that matches wins, so a table's order decides between marks that share bytes.
// `at` may equal the text's size, which gives 0, but must not exceed it, or substr throws.
template <std::size_t N>
std::size_t markStartingAt(std::string_view text, std::size_t at,
                           const std::string_view (&marks)[N]) {
    for (const std::string_view mark : marks) {
        if (text.substr(at, mark.size()) == mark) return mark.size();
    }
    return 0;
}

template <std::size_t N>
std::size_t markEndingAt(std::string_view text, std::size_t end,
                         const std::string_view (&marks)[N]) {
    for (const std::string_view mark : marks) {
        // The size test comes first because `end - mark.size()` would wrap around for a mark
        // longer than the text before `end`.
        if (end >= mark.size() && text.substr(end - mark.size(), mark.size()) == mark) {
            return mark.size();
        }
    }
    return 0;
}

// A sign mark or a no-break space.
std::size_t trimmableAt(std::string_view text, std::size_t at) {
    const std::size_t sign = markStartingAt(text, at, kSignMarks);
    return sign != 0 ? sign : markStartingAt(text, at, kGluedSpaces);
}

std::size_t trimmableBefore(std::string_view text, std::size_t end) {
    const std::size_t sign = markEndingAt(text, end, kSignMarks);
    return sign != 0 ? sign : markEndingAt(text, end, kGluedSpaces);
}

}  // namespace

std::size_t signMarkAt(std::string_view text, std::size_t at) {
    return markStartingAt(text, at, kSignMarks);
}

std::string_view withoutSignMarks(std::string_view text) {
    while (!text.empty() && signMarkAt(text, 0) != 0) text.remove_prefix(signMarkAt(text, 0));
    while (!text.empty() && markEndingAt(text, text.size(), kSignMarks) != 0) {
        text.remove_suffix(markEndingAt(text, text.size(), kSignMarks));
    }
    return text;
}

std::string signMarksOf(std::string_view text) {
    std::string marks;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t mark = signMarkAt(text, at);
        if (mark != 0) marks.append(text.substr(at, mark));
        // A byte that starts no mark is stepped over alone, so the loop always advances: "-$"
        // yields "-".
        at += mark == 0 ? 1 : mark;
    }
    return marks;
}

bool showsMinus(std::string_view before, std::string_view after) {
    const auto minusCount = [](std::string_view text) {
        std::size_t count = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            // Only the first byte of U+2212 matches, so its three bytes count as one minus
            // although the loop moves bytewise.
            if (text[at] == '-' || text.substr(at, 3) == "\xE2\x88\x92") ++count;
        }
        return count;
    };
    const std::size_t minus = minusCount(before) + minusCount(after);
    // More than one minus settles the answer before parentheses are looked at, so "(--" before and
    // ")" after is not negative.
    if (minus > 1) return false;
    return minus == 1 || (before.find('(') != std::string_view::npos &&
                          after.find(')') != std::string_view::npos);
}

std::string_view currencyIn(std::string_view glued) {
    std::size_t begin = 0;
    while (begin < glued.size()) {
        const std::size_t mark = trimmableAt(glued, begin);
        if (mark == 0) break;
        begin += mark;
    }
    std::size_t end = glued.size();
    while (end > begin) {
        const std::size_t mark = trimmableBefore(glued, end);
        // The backward match sees all of `glued`, so a mark reaching into the prefix already
        // trimmed must end the loop.
        if (mark == 0 || end - mark < begin) break;
        end -= mark;
    }
    return glued.substr(begin, end - begin);
}

std::size_t groupMarkAt(std::string_view text, std::size_t at) {
    return markStartingAt(text, at, kGroupMarks);
}

std::string_view groupMarkBefore(std::string_view text, std::size_t at) {
    for (const std::string_view mark : kGroupMarks) {
        // Needs room for the mark and one byte before it, which keeps `begin - 1` in range below.
        if (at < mark.size() + 1) continue;
        const std::size_t begin = at - mark.size();
        // The digit test also stops the A0 that ends C2 A0 from passing as a mark of its own,
        // since C2 comes before it.
        if (text.substr(begin, mark.size()) == mark && isLatinDigit(text[begin - 1])) return mark;
    }
    return {};
}

bool isPriceAmount(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && signMarkAt(text, begin) != 0) begin += signMarkAt(text, begin);
    std::size_t end = text.size();
    while (end > begin && markEndingAt(text, end, kSignMarks) != 0) {
        end -= markEndingAt(text, end, kSignMarks);
    }
    text = text.substr(begin, end - begin);
    // Rejects ",5" as well as a text of sign marks alone, which is empty by now.
    if (text.empty() || digitAt(text, 0).length == 0) return false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t digit = digitAt(text, at).length;
        if (digit != 0) {
            at += digit;
            continue;
        }
        // Marks may repeat or come last, so "12." and "1,,2" pass; grouping is not checked here.
        const std::size_t mark = groupMarkAt(text, at);
        if (mark == 0) return false;
        at += mark;
    }
    return true;
}

}  // namespace rovezizi
