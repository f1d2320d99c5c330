// Fuzz target: the key-value lookups and the product text reader on any text.
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "model/HwmaProduct.h"
#include "model/KeyValueText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rovezizi;
    fuzz::FuzzInput input(data, size);
    const std::string key = input.takeLine();
    const std::string text = input.takeRest();
    std::string value;
    findValue(text, key, value);
    findValue(text, "product", value);
    hasKey(text, key);
    valueAfterKey(text, key, value);

    HwmaProduct product;
    product.parseProductText(text);
    product.parseFeatures(text);
    (void)product.hwmaTotal();
    (void)product.wsuTotal();
    HwmaProduct again;
    again.parseProductText(product.productText());
    return 0;
}
