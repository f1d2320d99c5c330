#ifndef ROVEZIZI_BENCH_INPUTGENERATOR_H
#define ROVEZIZI_BENCH_INPUTGENERATOR_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rovezizi::bench {

// What a generated order looks like. Every system holds one machine (drawn
// from a pool of `machines` machine type-models), `productsPerSystem` product
// text records priced under it, and filler records of the kinds that the
// jobs copy without reading.
struct GeneratorSettings {
    std::uint64_t seed = 1;
    std::size_t systems = 10;
    std::size_t productsPerSystem = 2;
    std::size_t featuresPerMachine = 4;  // at most 999
    // Filler records per system; ignored when `records` is not 0.
    std::size_t fillerPerSystem = 10;
    // When not 0: the exact number of lines of the configuration report
    // file, the filler spread over the systems to reach it.
    std::size_t records = 0;
    // Distinct machine type-models; the catalogue holds a product row and a
    // feature row per feature for each of them, whatever the number of
    // systems. 0 means one per system, at most 1000.
    std::size_t machines = 0;
};

// One machine type-model of the catalogue with its features and prices, as
// the catalogue and every order of the same seed have it.
struct GeneratedMachine {
    std::string type;   // 4 digits
    std::string model;  // 3 characters
    std::vector<std::string> features;
    std::vector<std::string> featurePrices;
    std::string hwma;
    std::string wsu;
};

// Machine `index` of the pool: a function of the seed, the index and the
// number of features alone, so that the catalogue does not depend on the
// number of systems.
GeneratedMachine generatedMachine(std::uint64_t seed, std::size_t index, std::size_t featureCount);

// The key texts the generated catalogue uses for every machine.
constexpr const char* kGeneratedCountry = "DE";
constexpr const char* kGeneratedLanguage = "DE";
constexpr const char* kGeneratedPbCode = "PB4410";
constexpr const char* kGeneratedHwmaLevel = "HW3";
constexpr const char* kGeneratedWsuLevel = "WS1";

// What was written.
struct GeneratedCounts {
    std::size_t records = 0;         // lines of the configuration report file
    std::size_t pricedProducts = 0;  // product text records that the add job prices
    std::size_t quoteLines = 0;      // lines of the text quote
    std::size_t catalogueRows = 0;   // rows of the price catalogue
};

// Writes a configuration report file, the text quote the configurator would
// print for it and a price catalogue that prices every product of it, all
// valid inputs of the jobs, from the settings and the seed alone: the same
// settings give the same bytes on every machine. Gives false, with the
// reason in `problem`, when the settings cannot make a valid order (a record
// target too small for the systems) or a file cannot be written whole.
bool generateInputs(const GeneratorSettings& settings, const std::string& configName,
                    const std::string& quoteName, const std::string& catalogueName,
                    GeneratedCounts& counts, std::string& problem);

// The fixed records of an order (header, section, classification, and per
// system: system, group, machine, pricing switch, products): the least
// `records` may be.
std::size_t fixedRecordCount(const GeneratorSettings& settings);

}  // namespace rovezizi::bench

#endif
