#include "model/GroupQuantity.h"

#include "money/NumberText.h"

namespace rovezizi {

namespace {

// The `width` characters of `text` from `position`; what lies past the end
// is left out, which reads the same as blanks for the number conversions.
std::string fieldAt(const std::string& text, std::uint64_t position, std::uint64_t width) {
    if (position >= text.size()) return std::string();
    const std::uint64_t available = text.size() - position;
    return text.substr(static_cast<std::size_t>(position),
                       static_cast<std::size_t>(width < available ? width : available));
}

}  // namespace

std::uint32_t groupQuantity(const std::string& text) {
    if (fieldAt(text, 0, 5) != "GROUP") return 0;
    if (signedValue(fieldAt(text, 5, 3)) <= 1) return 0;
    const std::uint64_t nameLength = unsignedValue(fieldAt(text, 8, 3));
    if (nameLength == 0) return 0;
    const std::uint64_t width = unsignedValue(fieldAt(text, nameLength + 11, 3));
    if (width == 0) return 0;
    return unsignedValue(fieldAt(text, nameLength + 14, width));
}

}  // namespace rovezizi
