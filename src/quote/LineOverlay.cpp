/*
 * Overwrites part of a line in place, padding first because std::string::replace throws when it
 * starts past the end.
 */
#include "quote/LineOverlay.h"

namespace rovezizi {

void overlayText(std::string& line, std::size_t column, const std::string& text) {
    if (column == 0) return;
    const std::size_t begin = column - 1;
    if (line.size() < begin + text.size()) line.resize(begin + text.size(), ' ');
    line.replace(begin, text.size(), text);
}

}  // namespace rovezizi
