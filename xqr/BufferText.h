#ifndef ROVEZIZI_XQR_BUFFERTEXT_H
#define ROVEZIZI_XQR_BUFFERTEXT_H

#include <cstdint>
#include <string_view>

namespace rovezizi::xqr {

// Texts written into a caller's buffer of `size` bytes. A null buffer or a
// size of 0 or less is a buffer that holds nothing, not even a zero.

// Makes the buffer hold the empty text.
void clearBufferText(char* buffer, std::int32_t size);

// True when `text` and its terminating zero fit into the buffer.
bool fitsBuffer(std::string_view text, const char* buffer, std::int32_t size);

// Writes `text` and a terminating zero, cut after size - 1 characters when it
// is longer; never writes past the buffer.
void writeBufferText(std::string_view text, char* buffer, std::int32_t size);

}  // namespace rovezizi::xqr

#endif
