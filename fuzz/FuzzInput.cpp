/*
 * Cuts fuzz bytes into values and texts for the targets. The takes share one position that only
 * moves forward, so their order decides which bytes each one gets. The two free splitters keep no
 * state.
 */
#include "FuzzInput.h"

namespace rovezizi::fuzz {

FuzzInput::FuzzInput(const std::uint8_t* data, std::size_t size)
    : bytes_(reinterpret_cast<const char*>(data), size) {}

std::uint8_t FuzzInput::takeByte() {
    if (atEnd()) return 0;
    return static_cast<std::uint8_t>(bytes_[position_++]);
}

std::uint32_t FuzzInput::takeNumber() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // The first byte lands lowest: 01 02 and then the end gives 0x0201, or 513.
        value |= static_cast<std::uint32_t>(takeByte()) << shift;
    }
    return value;
}

std::string FuzzInput::takeLine() {
    if (atEnd()) return std::string();
    const std::size_t end = bytes_.find('\n', position_);
    const std::size_t stop = end == std::string::npos ? bytes_.size() : end;
    std::string line = bytes_.substr(position_, stop - position_);
    // Steps over the line feed, so an empty line gives an empty text and still moves on.
    position_ = end == std::string::npos ? bytes_.size() : end + 1;
    return line;
}

std::string FuzzInput::takeRest() {
    if (atEnd()) return std::string();
    std::string rest = bytes_.substr(position_);
    position_ = bytes_.size();
    return rest;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    // A final line feed adds no line: "a\n" gives one line, "a\n\n" gives two.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// `marker` must not be empty, or the search would never advance.
std::vector<std::string> splitAt(const std::string& text, const std::string& marker) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t found = text.find(marker); found != std::string::npos;
         found = text.find(marker, start)) {
        parts.push_back(text.substr(start, found - start));
        start = found + marker.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace rovezizi::fuzz
