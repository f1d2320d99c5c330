/*
 * Fills, extends and writes a record's text. A std::string owns it, which keeps the length and the
 * terminating zero byte right through each change. Lengths count embedded zero bytes, while
 * visibleLength() and writeLine() stop at the first one.
 */
#include "records/ConfigRecord.h"

#include <cstring>
#include <istream>
#include <ostream>

namespace rovezizi {

void ConfigRecord::makeBlank(std::size_t length, char fill) {
    text_.assign(length == 0 ? 1 : length, fill);
}

void ConfigRecord::assignCounted(std::size_t count, const char* text) {
    text_.assign(count, '\0');
    if (text == nullptr) {
        return;
    }
    // The index is tested before the character, so `text` needs no terminator if it holds `count`
    // characters.
    for (std::size_t i = 0; i < count && text[i] != '\0'; ++i) {
        text_[i] = text[i];
    }
}

void ConfigRecord::assignText(const char* text) {
    if (text == nullptr) {
        text_.clear();
    } else {
        text_.assign(text);
    }
}

void ConfigRecord::assignPadded(std::size_t length, const char* text, char fill) {
    assignCounted(length, text);
    const std::size_t copied = std::strlen(text_.c_str());
    // For length 6 and "00ab", 4 characters were copied and the last 2 become `fill`; a text that
    // was cut leaves 0 to replace.
    text_.replace(copied, length - copied, length - copied, fill);
}

void ConfigRecord::appendText(const char* text, std::size_t count) {
    if (text != nullptr) {
        text_.append(text, count);
    }
}

void ConfigRecord::appendRecord(const ConfigRecord& record) {
    text_.append(record.text_);
}

void ConfigRecord::appendFill(std::size_t count, char fill) {
    text_.append(count, fill);
}

std::size_t ConfigRecord::visibleLength() const {
    return std::strlen(text_.c_str());
}

void ConfigRecord::setTypeCode(int code) {
    if (text_.size() < 2 || code < 0) {
        return;
    }
    const int twoDigits = code % 100;
    text_[0] = static_cast<char>('0' + twoDigits / 10);
    text_[1] = static_cast<char>('0' + twoDigits % 10);
}

bool ConfigRecord::writeLine(std::ostream& out) const {
    out.write(text_.c_str(), static_cast<std::streamsize>(visibleLength()));
    out.put('\n');
    out.flush();
    return !out.fail();
}

}  // namespace rovezizi
