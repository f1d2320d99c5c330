#include "RecordText.h"

#include <cstring>

namespace rovezizi::test {

ConfigRecord recordOf(const std::string& text) {
    ConfigRecord record;
    record.assignCounted(text.size(), nullptr);
    if (!text.empty()) std::memcpy(record.mutableText(), text.data(), text.size());
    return record;
}

std::string wholeText(const ConfigRecord& record) {
    return std::string(record.text(), record.length());
}

}  // namespace rovezizi::test
