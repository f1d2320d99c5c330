/*
 * Converts between std::string and ConfigRecord by explicit length, so zero bytes inside a text do
 * not end it early.
 */
#include "RecordText.h"

#include <cstring>

namespace rovezizi::test {

ConfigRecord recordOf(const std::string& text) {
    ConfigRecord record;
    record.assignCounted(text.size(), nullptr);
    // An empty text has nothing to copy.
    if (!text.empty()) std::memcpy(record.mutableText(), text.data(), text.size());
    return record;
}

std::string wholeText(const ConfigRecord& record) {
    return std::string(record.text(), record.length());
}

std::string padded(std::string text, std::size_t length) {
    text.resize(length, ' ');
    return text;
}

}  // namespace rovezizi::test
