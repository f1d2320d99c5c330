// Micro benchmarks of the model: key-value lookups, reading a product text,
// and the money amount rules.
#include <benchmark/benchmark.h>

#include <string>

#include "model/HwmaProduct.h"
#include "model/KeyValueText.h"
#include "money/MoneyAmount.h"

namespace rovezizi {
namespace {

// No price yet and no feature records, so parsing it is the short case; the priced text below adds
// two prices and eight features.
const std::string kProductText = "product=1002-K00;ITEM1-1;5309-M14-0022;;;1;4;HW3;WS1;;^";
const std::string kPricedText =
    "product=1002-K00;ITEM1-1;5309-M14-0022;;;1;4;HW3;WS1;1726.00Y;561.00^feature=1008;4;11M^"
    "feature=4002;2;200.00^feature=7001;1;9A^feature=1010;1;85.00^feature=2020;3;10M^"
    "feature=3030;1;45.50Y^feature=4040;2;7^feature=5050;1;120A^";

// A product text holding the key, a currency text whose key comes last, and
// a note without it.
void findValue(benchmark::State& state) {
    const struct {
        const char* text;
        const char* key;
    } cases[] = {
        {kProductText.c_str(), "product"},
        {"currency=EUR^thousend=.^decimal=,^", "decimal"},
        {"note=cabling by the customer^", "product"},
    };
    // The argument is used directly as the index, so the range registered below must end at the
    // last case, now 2.
    const auto& c = cases[state.range(0)];
    const std::string text = c.text;
    std::string value;
    // Qualified because the benchmark has the same name: inside this namespace a plain findValue
    // would mean the benchmark itself.
    for (auto _ : state) benchmark::DoNotOptimize(rovezizi::findValue(text, c.key, value));
}
BENCHMARK(findValue)->ArgName("text")->DenseRange(0, 2);

void parseProductText(benchmark::State& state) {
    const std::string& text = state.range(0) == 0 ? kProductText : kPricedText;
    for (auto _ : state) {
        // A new product for every pass keeps features of the last pass out of the next; its
        // construction and destruction are therefore timed too.
        HwmaProduct product;
        product.parseProductText(text);
        benchmark::DoNotOptimize(product.features().size());
    }
}
BENCHMARK(parseProductText)->ArgName("priced")->DenseRange(0, 1);

void productText(benchmark::State& state) {
    HwmaProduct product;
    // Parsed once outside the loop, so only writing the text is timed.
    product.parseProductText(kPricedText);
    for (auto _ : state) benchmark::DoNotOptimize(product.productText());
}
BENCHMARK(productText);

// Price texts as the pricing library gives them.
void normalizeAmount(benchmark::State& state) {
    const std::string texts[] = {"1450.00Y", "1.234,56", "NF", "12,345.67"};
    std::size_t i = 0;
    // The 4 is the number of texts above and must change with it.
    for (auto _ : state) benchmark::DoNotOptimize(rovezizi::normalizeAmount(texts[i++ % 4]));
}
BENCHMARK(normalizeAmount);

void formatAmount(benchmark::State& state) {
    const std::string decimal = ",";
    const std::string thousand = ".";
    double value = 11060.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rovezizi::formatAmount(value, decimal, thousand, 2));
        // Each pass formats another number: 11060.00, then 11060.37, then 11060.74.
        value += 0.37;
    }
}
BENCHMARK(formatAmount);

}  // namespace
}  // namespace rovezizi
