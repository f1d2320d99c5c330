#ifndef ROVEZIZI_FUZZ_FUZZINPUT_H
#define ROVEZIZI_FUZZ_FUZZINPUT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rovezizi::fuzz {

// The bytes of one fuzz input, taken apart front to back. Every take
// succeeds: past the end a byte reads as 0 and a text as empty, so that any
// input drives a target to its end.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size);

    bool atEnd() const { return position_ >= bytes_.size(); }

    // The next byte, or 0 at the end.
    std::uint8_t takeByte();

    // The next four bytes as a little-endian number (missing bytes read as 0).
    std::uint32_t takeNumber();

    // The text up to the next line feed (not included, and skipped).
    std::string takeLine();

    // Everything not taken yet.
    std::string takeRest();

private:
    std::string bytes_;
    std::size_t position_ = 0;
};

// The lines of `text` split at line feeds; a last line without one counts,
// an empty text gives no lines.
std::vector<std::string> splitLines(const std::string& text);

// `text` split at every `marker`; always at least one part.
std::vector<std::string> splitAt(const std::string& text, const std::string& marker);

}  // namespace rovezizi::fuzz

#endif
