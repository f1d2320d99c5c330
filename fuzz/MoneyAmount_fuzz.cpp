// Fuzz target: the money text helpers on any text and any number.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzInput.h"
#include "money/MoneyAmount.h"
#include "money/PriceValue.h"

// Cuts the input, in a fixed order, into a double, a count of decimals, two separators and a text;
// reordering the takes would change what saved inputs mean. Only the formatted amount is checked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rovezizi;
    fuzz::FuzzInput input(data, size);
    std::uint64_t bits = input.takeNumber();
    // Widened before the shift, because shifting a 32-bit value by 32 is undefined.
    bits |= static_cast<std::uint64_t>(input.takeNumber()) << 32;
    double value = 0.0;
    // Any bit pattern is allowed, so value may be NaN, an infinity or negative zero.
    std::memcpy(&value, &bits, sizeof value);
    // Limits the count to 0 through 23; a byte of 25 gives 1.
    const unsigned decimals = input.takeByte() % 24;
    const std::string decimal = input.takeLine();
    const std::string thousand = input.takeLine();
    const std::string text = input.takeRest();

    (void)translateChars(text, decimal, thousand);
    (void)isAmount(text);
    std::string foundDecimal;
    std::string foundThousand;
    separatorsOf(text, foundDecimal, foundThousand);
    std::string amount;
    std::string currency;
    splitCurrency(text, amount, currency);
    (void)normalizeAmount(text);
    (void)dropThousands(text);
    (void)priceValue(text);
    const std::string formatted = formatAmount(value, decimal, thousand, decimals);
    // Even a NaN or infinite value must format to some text.
    if (formatted.empty()) __builtin_trap();
    return 0;
}
