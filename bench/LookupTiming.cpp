#include "LookupTiming.h"

#include <chrono>
#include <vector>

#include "InputGenerator.h"
#include "xqr/PriceCatalogue.h"

namespace rovezizi::bench {
namespace {

using xqr::PriceCatalogue;

// Machines asked for again and again: their rows stay in the cache.
constexpr std::size_t kWarmMachines = 16;
// Machines drawn over the whole catalogue, cycled through: building the keys
// takes no part in the time.
constexpr std::size_t kColdMachines = 4096;

struct Call {
    GeneratedMachine machine;
    std::string featureList;
};

// `count` machines of the catalogue of `seed`, drawn by a sequence that
// `draw` starts.
std::vector<Call> drawCalls(std::uint64_t seed, std::uint64_t draw, std::size_t machines,
                            std::size_t features, std::size_t count) {
    std::vector<Call> drawn;
    std::uint64_t state = draw;
    for (std::size_t i = 0; i < count; ++i) {
        // A multiplicative step: spread over the whole pool, fixed by the seed.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        Call call{
            generatedMachine(seed, static_cast<std::size_t>(state >> 33) % machines, features),
            std::string()};
        for (const std::string& code : call.machine.features) call.featureList += code + "!";
        drawn.push_back(std::move(call));
    }
    return drawn;
}

// Times `calls` product and feature price calls for `drawn`; gives the sum
// of their results, which tells whether every row was found.
std::int64_t timeCalls(const PriceCatalogue& catalogue, const std::vector<Call>& drawn,
                       std::size_t calls, double& productNanoseconds,
                       double& featureListNanoseconds) {
    char hwma[5120];
    char wsu[100];
    char error[512];
    using Clock = std::chrono::steady_clock;
    const auto productStart = Clock::now();
    std::int64_t answered = 0;
    for (std::size_t i = 0; i < calls; ++i) {
        const GeneratedMachine& machine = drawn[i % drawn.size()].machine;
        answered +=
            catalogue.productPrices(kGeneratedCountry, kGeneratedPbCode, machine.type.c_str(),
                                    machine.model.c_str(), kGeneratedHwmaLevel, kGeneratedWsuLevel,
                                    hwma, sizeof hwma, wsu, sizeof wsu, error, sizeof error);
    }
    const auto featureStart = Clock::now();
    for (std::size_t i = 0; i < calls; ++i) {
        const Call& call = drawn[i % drawn.size()];
        answered +=
            catalogue.featurePrices(kGeneratedCountry, kGeneratedPbCode, call.machine.type.c_str(),
                                    call.machine.model.c_str(), call.featureList.c_str(),
                                    kGeneratedHwmaLevel, hwma, sizeof hwma, error, sizeof error);
    }
    const auto end = Clock::now();
    const double perCall = 1e9 / static_cast<double>(calls);
    productNanoseconds =
        std::chrono::duration<double>(featureStart - productStart).count() * perCall;
    featureListNanoseconds = std::chrono::duration<double>(end - featureStart).count() * perCall;
    return answered;
}

}  // namespace

bool timeLookups(const std::string& catalogueName, std::uint64_t seed, std::size_t machines,
                 std::size_t features, std::size_t calls, LookupTimes& times,
                 std::string& problem) {
    const PriceCatalogue catalogue = PriceCatalogue::read(catalogueName);
    if (!catalogue.problem().empty()) {
        problem = catalogue.problem();
        return false;
    }
    const std::int64_t answered =
        timeCalls(catalogue, drawCalls(seed, 1, machines, features, kWarmMachines), calls,
                  times.productWarm, times.featureListWarm) +
        timeCalls(catalogue, drawCalls(seed, 2, machines, features, kColdMachines), calls,
                  times.productCold, times.featureListCold);
    // Every product row answers 1, every feature row 1.
    const auto expected = static_cast<std::int64_t>(2 * calls * (1 + features));
    if (answered != expected) {
        problem = catalogueName + ": the calls answered " + std::to_string(answered) +
                  " in all, not " + std::to_string(expected);
        return false;
    }
    times.rows = machines * (1 + features) + 1;
    return true;
}

}  // namespace rovezizi::bench
