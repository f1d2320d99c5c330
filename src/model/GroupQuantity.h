#ifndef ROVEZIZI_MODEL_GROUPQUANTITY_H
#define ROVEZIZI_MODEL_GROUPQUANTITY_H

#include <cstdint>
#include <string>

namespace rovezizi {

// The quantity that a group text gives its system. A group text reads
// "GROUP", a three-digit count that must exceed 1, a three-digit name length
// n, n characters of name, a three-digit width w and a w-digit quantity
// ("GROUP002003ABC0012" gives 2). Positions past the end of the text read as
// blanks. Gives 0 when the text does not start with "GROUP", the count is
// not above 1, or n or w is 0. Never reads outside the text.
std::uint32_t groupQuantity(const std::string& text);

}  // namespace rovezizi

#endif
