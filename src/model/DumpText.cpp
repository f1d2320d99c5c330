#include "model/DumpText.h"

#include <charconv>
#include <cstddef>

namespace rovezizi {

std::string totalText(double total) {
    // Room for the 309 integer digits of the largest double, a sign, the
    // point and the fraction; "inf" and "nan" need less.
    std::string text(320, '\0');
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), total, std::chars_format::fixed, 2);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

}  // namespace rovezizi
