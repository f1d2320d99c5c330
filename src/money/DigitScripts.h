#ifndef ROVEZIZI_MONEY_DIGITSCRIPTS_H
#define ROVEZIZI_MONEY_DIGITSCRIPTS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rovezizi {

// The decimal digits of the scripts whose notations write amounts with their
// own ten digits (Arabic-Indic, Extended Arabic-Indic, Devanagari, Bengali,
// Myanmar, ...), in UTF-8. A script is named by the code point of its zero;
// the Latin digits are '0'.
constexpr std::uint32_t kLatinZero = '0';

// The digit that starts at byte `at` of `text`: its value (0 to 9), its
// script's zero and its length in bytes. `length` is 0 when no digit of a
// known script starts there.
struct DigitAt {
    unsigned value = 0;
    std::uint32_t zero = kLatinZero;
    std::size_t length = 0;
};
DigitAt digitAt(std::string_view text, std::size_t at);

// The UTF-8 bytes of digit `value` (0 to 9) of the script whose zero is
// `zero`.
std::string digitOf(std::uint32_t zero, unsigned value);

// `text` with every Latin digit written in the script whose zero is `zero`.
std::string inScript(std::string_view text, std::uint32_t zero);

// A text with the digits of every script written as Latin ones, for the
// readers that know Latin digits only, and where each of its bytes came
// from in the text it was made from.
struct LatinDigits {
    std::string text;
    // original[i]: the offset in the first text of byte i; one more entry
    // for the end.
    std::vector<std::size_t> original;
    // True when the text held a digit of another script.
    bool changed = false;
};
LatinDigits latinDigits(std::string_view text);

}  // namespace rovezizi

#endif
