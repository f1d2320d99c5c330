// Micro benchmarks of the stand-in pricing library's catalogue: one answer
// in catalogues from 1,000 to 1,000,000 rows, for machines drawn from the
// whole catalogue. The steps of an answer do not grow with the catalogue;
// what grows is the wait for memory once the table outgrows the cache (the
// macro benchmark times the same answers for a few machines too).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "xqr/PriceCatalogue.h"

namespace rovezizi {
namespace {

using xqr::PriceCatalogue;

constexpr std::size_t kFeatures = 9;

std::string machineType(std::size_t machine) {
    return std::to_string(1000 + machine % 9000);
}
std::string model(std::size_t machine) {
    return "M" + std::to_string(machine / 9000);
}
std::string featureCode(std::size_t feature) {
    return std::to_string(1000 + 7 * feature);
}

// A catalogue of `rows` rows: a product row and nine feature rows a machine.
const PriceCatalogue& catalogueOf(std::size_t rows) {
    static std::map<std::size_t, std::unique_ptr<PriceCatalogue>> made;
    std::unique_ptr<PriceCatalogue>& catalogue = made[rows];
    if (!catalogue) {
        std::string text = "currency,DE,*,1,EUR,.,\",\"\n";
        for (std::size_t m = 0; m < rows / (kFeatures + 1); ++m) {
            const std::string keys = "DE,PB1," + machineType(m) + "," + model(m) + ",";
            text += "product," + keys + "HW3,WS1,1,1450.00Y,320.00\n";
            for (std::size_t f = 0; f < kFeatures; ++f) {
                text += "feature," + keys + featureCode(f) + ",*,1,85.00\n";
            }
        }
        catalogue = std::make_unique<PriceCatalogue>(PriceCatalogue::parse("bench.csv", text));
    }
    return *catalogue;
}

// Machines drawn over the whole catalogue, so that the answers come from
// all over its memory.
std::vector<std::size_t> drawnMachines(std::size_t machines) {
    std::vector<std::size_t> drawn;
    std::uint64_t state = 1;
    for (int i = 0; i < 4096; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        drawn.push_back(static_cast<std::size_t>(state >> 33) % machines);
    }
    return drawn;
}

void productLookup(benchmark::State& state) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    const PriceCatalogue& catalogue = catalogueOf(rows);
    std::vector<std::pair<std::string, std::string>> keys;
    for (std::size_t m : drawnMachines(rows / (kFeatures + 1)))
        keys.emplace_back(machineType(m), model(m));
    char hwma[5120];
    char wsu[100];
    char error[512];
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [type, modelText] = keys[i++ % keys.size()];
        benchmark::DoNotOptimize(
            catalogue.productPrices("DE", "PB1", type.c_str(), modelText.c_str(), "HW3", "WS1",
                                    hwma, sizeof hwma, wsu, sizeof wsu, error, sizeof error));
    }
}
BENCHMARK(productLookup)->ArgName("rows")->RangeMultiplier(10)->Range(1000, 1000000);

void featureListLookup(benchmark::State& state) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    const PriceCatalogue& catalogue = catalogueOf(rows);
    std::string list;
    for (std::size_t f = 0; f < kFeatures; ++f) list += featureCode(f) + "!";
    std::vector<std::pair<std::string, std::string>> keys;
    for (std::size_t m : drawnMachines(rows / (kFeatures + 1)))
        keys.emplace_back(machineType(m), model(m));
    char prices[5120];
    char error[512];
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [type, modelText] = keys[i++ % keys.size()];
        benchmark::DoNotOptimize(
            catalogue.featurePrices("DE", "PB1", type.c_str(), modelText.c_str(), list.c_str(),
                                    "HW3", prices, sizeof prices, error, sizeof error));
    }
}
BENCHMARK(featureListLookup)->ArgName("rows")->RangeMultiplier(10)->Range(1000, 1000000);

}  // namespace
}  // namespace rovezizi
