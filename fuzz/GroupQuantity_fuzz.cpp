// Fuzz target: the quantity of any group text.
#include <cstdint>
#include <string>

#include "model/GroupQuantity.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)rovezizi::groupQuantity(text);
    (void)rovezizi::groupQuantity("GROUP" + text);
    return 0;
}
