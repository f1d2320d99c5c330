// Fuzz target: the key-value lookups and the product text reader on any text;
// a product read for its system's sums alone must give what the kept product
// gives. And the round trip of the values written into a product text: the
// first lines of the text taken as prices (and a feature name), any bytes but
// line ends and zero, written by the product model and by the add job, must
// read back as they were stored.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "model/FeatureSums.h"
#include "model/HwmaProduct.h"
#include "model/HwmaSystem.h"
#include "model/KeyValueText.h"
#include "pricing/KeptMachine.h"
#include "pricing/PricedProductText.h"
#include "records/ConfigRecord.h"

namespace {

using namespace rovezizi;

bool same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// What the reading of `text` for its system's sums gives, against the kept
// product.
void compareSums(const std::string& text) {
    HwmaSystem kept(1);
    kept.addProduct().parseProductText(text);
    HwmaSystem summed(1);
    HwmaProduct fields;
    FeatureSums features;
    features.read(fields.parseProductFields(text) ? std::string_view(text) : std::string_view());
    summed.addProductSums(fields, features);
    if (!same(kept.hwmaTotal(), summed.hwmaTotal()) || !same(kept.wsuTotal(), summed.wsuTotal()) ||
        kept.notFoundCount() != summed.notFoundCount() ||
        kept.pricingExceptionCount() != summed.pricingExceptionCount() ||
        kept.maintenanceFeature() != summed.maintenanceFeature()) {
        std::abort();
    }
}

// Line `i` of `lines` without the carriage returns and zero bytes a
// record cannot carry; empty past the last.
std::string valueAt(const std::vector<std::string>& lines, std::size_t i) {
    std::string value;
    if (i >= lines.size()) return value;
    for (const char c : lines[i]) {
        if (c != '\r' && c != '\0') value += c;
    }
    return value;
}

// A feature price token that the "!" split gives back as `price`.
std::string tokenOf(const std::string& price) {
    std::string token = "\"";
    for (const char c : price) token += c == '"' ? std::string(2, c) : std::string(1, c);
    return token + "\"!";
}

void checkRoundTrip(const std::string& text) {
    const std::vector<std::string> lines = fuzz::splitLines(text);
    const std::string hwma = valueAt(lines, 0);
    const std::string wsu = valueAt(lines, 1);
    const std::string price = valueAt(lines, 2);
    const std::string name = valueAt(lines, 3);

    // The product model's text.
    HwmaProduct product("4711-K2B");
    product.hwma = hwma;
    product.wsu = wsu;
    HwmaFeature& feature = product.featureFor(name);
    feature.setHwma(price);
    feature.setQty(3);
    HwmaProduct read;
    read.parseProductText(product.productText());
    if (read.hwma != product.hwma || read.wsu != product.wsu || read.features().size() != 1 ||
        read.features()[0].name() != feature.name() ||
        read.features()[0].hwma() != feature.hwma() || read.features()[0].qty() != 3) {
        std::abort();
    }

    // The add job's priced record, the prices as the pricing library gave
    // them, the feature both listed by the text and priced by the machine.
    ConfigRecord machineLine;
    // Type, model, a number, and one entry: code F1, quantity 2.
    const std::string line = "084711 K2B    1F1         2";
    machineLine.appendText(line.data(), line.size());
    const KeptMachine machine(machineLine);
    const std::string listed =
        "product=4711-K2B;;;;;;3;HW3;WS1;;^" + product.features()[0].featureText() + "^";
    PricedProductText priced;
    priced.read(listed);
    priced.setProductPrices(hwma, wsu);
    const std::string answer = tokenOf(price);
    priced.addFeaturePrices(machine, answer);
    const std::string_view record = priced.record(machine);
    const std::string content(record.substr(12));
    HwmaProduct again;
    again.parseProductText(content);
    const PricedProductText::Feature& answered = priced.featureFor("F1");
    const PricedProductText::Feature& kept = priced.featureFor(name);
    if (again.hwma != priced.product().hwma || again.wsu != priced.product().wsu ||
        again.featureFor(name).hwma() != kept.hwma() ||
        again.featureFor(name).qty() != kept.qty() ||
        again.featureFor("F1").hwma() != answered.hwma() ||
        again.featureFor("F1").qty() != answered.qty() ||
        answered.qty() != (name == "F1" ? 3u : 0u) + (price.empty() ? 0u : 2u)) {
        std::abort();
    }
    compareSums(content);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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

    compareSums(text);
    checkRoundTrip(text);
    return 0;
}
