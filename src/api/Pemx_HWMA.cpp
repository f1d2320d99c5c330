#include "api/Pemx_HWMA.h"

namespace rovezizi {

void Pemx_HWMA::reset() {
    JobState::reset();
    config.clear();
}

std::string Pemx_HWMA::dumpText() const {
    std::string text = "Pemx_HWMA: records read '" + std::to_string(recsIn) + "' error buffer '" +
                       errorText() + "' the hwma configuration : \n";
    config.appendDump(text);
    return text;
}

void copyBounded(char* destination, const char* source, std::size_t n) {
    if (destination == nullptr) return;
    if (source == nullptr || n == 0) {
        destination[0] = '\0';
        return;
    }
    std::size_t i = 0;
    for (; i < n && source[i] != '\0'; ++i) destination[i] = source[i];
    for (; i <= n; ++i) destination[i] = '\0';
}

}  // namespace rovezizi
