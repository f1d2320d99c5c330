#ifndef ROVEZIZI_QUOTE_LINEOVERLAY_H
#define ROVEZIZI_QUOTE_LINEOVERLAY_H

#include <cstddef>
#include <string>

namespace rovezizi {

// Writes `text` over `line` from the 1-based `column` on, character for
// character; a line too short is first filled with blanks up to there. A
// column of 0 (a place before the line's start) leaves the line unchanged.
void overlayText(std::string& line, std::size_t column, const std::string& text);

}  // namespace rovezizi

#endif
