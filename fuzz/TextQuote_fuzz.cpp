// Fuzz target: a text quote of any lines, read into systems, its amount
// layout scanned, and a feature price and the service totals written into it.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "quote/FeaturePrice.h"
#include "quote/PriceLineScan.h"
#include "quote/ServiceTotals.h"
#include "quote/TXT_Config.h"

namespace rovezizi::fuzz {
namespace {

void scan(const std::vector<std::string>& lines, bool afterNetCharges) {
    std::string currency;
    std::string thousand;
    std::string decimal;
    std::size_t lineLength = 0;
    std::size_t currencyColumn = 0;
    std::size_t amountEnd = 0;
    bool hasThousand = false;
    bool glued = false;
    scanPriceLine(lines, afterNetCharges, &currency, &thousand, &decimal, &lineLength,
                  &currencyColumn, &amountEnd, &hasThousand, &glued);
    scanPriceLine(lines, afterNetCharges, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr);
}

// Both promise to leave the lines as they were when they give false.
void insertTotals(std::vector<std::string>& lines, const std::string& price) {
    const std::vector<std::string> before = lines;
    std::string error;
    if (!insertExtendedLine(lines, "Overall System Order", price, &error) && lines != before) {
        __builtin_trap();
    }
    lines = before;
    setServiceTotals(lines, price, &error);
}

}  // namespace
}  // namespace rovezizi::fuzz

// Input: a line with the feature code, a line with the price text, a byte
// choosing the system that gets the feature price, then the quote's lines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rovezizi;
    fuzz::FuzzInput input(data, size);
    const std::string feature = input.takeLine();
    const std::string price = input.takeLine();
    const std::uint8_t choice = input.takeByte();
    TXT_Config quote;
    for (const std::string& line : fuzz::splitLines(input.takeRest())) quote.addLine(line);

    fuzz::scan(quote.summaries, false);
    fuzz::scan(quote.summaries, true);
    for (const auto& system : quote.systems()) {
        fuzz::scan(system->totals, false);
        fuzz::scan(system->rest, true);
    }
    const std::uint32_t systemNumber =
        quote.systems().empty() || choice == 0
            ? choice
            : static_cast<std::uint32_t>(quote.systems()[choice % quote.systems().size()]->id());
    std::string error;
    setFeaturePrice(quote, systemNumber, feature, price, &error);
    for (const auto& system : quote.systems()) fuzz::insertTotals(system->totals, price);
    fuzz::insertTotals(quote.summaries, price);
    quote.setCountry(price.substr(0, 2));
    (void)quote.hasNotFoundPrices();
    std::ostringstream out;
    if (!quote.writeTextQuote(out)) __builtin_trap();
    return 0;
}
