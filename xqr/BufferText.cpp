#include "xqr/BufferText.h"

#include <algorithm>
#include <cstring>

namespace rovezizi::xqr {
namespace {

bool holdsSomething(const char* buffer, std::int32_t size) {
    return buffer != nullptr && size > 0;
}

}  // namespace

void clearBufferText(char* buffer, std::int32_t size) {
    if (holdsSomething(buffer, size)) buffer[0] = '\0';
}

bool fitsBuffer(std::string_view text, const char* buffer, std::int32_t size) {
    return holdsSomething(buffer, size) && text.size() < static_cast<std::size_t>(size);
}

void writeBufferText(std::string_view text, char* buffer, std::int32_t size) {
    if (!holdsSomething(buffer, size)) return;
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(size) - 1);
    // An empty view may have no data at all, which memcpy must not be given.
    if (count > 0) std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
}

}  // namespace rovezizi::xqr
