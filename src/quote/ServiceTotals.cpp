#include "quote/ServiceTotals.h"

#include <cstddef>
#include <utility>

#include "model/MoneyAmount.h"
#include "quote/LineOverlay.h"
#include "quote/PriceLineScan.h"

namespace rovezizi {

namespace {

const std::string kSeparator(36, '_');
const std::string kExtended = "Extended HWMA";
const std::string kOverallService = "    Overall service order (Net Charges)";

// Where the amount lines of a list put their amount and currency.
struct AmountColumns {
    std::string currency;
    std::size_t lineLength = 0;
    std::size_t currencyColumn = 0;
    std::size_t amountEnd = 0;
    bool hasThousand = false;
    bool glued = false;
};

AmountColumns columnsOf(const std::vector<std::string>& lines, bool afterNetCharges) {
    AmountColumns columns;
    scanPriceLine(lines, afterNetCharges, &columns.currency, nullptr, nullptr, &columns.lineLength,
                  &columns.currencyColumn, &columns.amountEnd, &columns.hasThousand,
                  &columns.glued);
    return columns;
}

bool contains(const std::string& line, const std::string& text) {
    return line.find(text) != std::string::npos;
}

// An "Extended HWMA" line as long as the amount line it copies, with `price`
// ending where that line's amount ends.
std::string extendedLine(const AmountColumns& columns, const std::string& price) {
    std::string line(columns.lineLength, ' ');
    overlayText(line, 13, kExtended);
    const bool amount = isAmount(price);
    if (columns.glued) {
        // The currency is glued to the amount: it goes right before the price.
        if (columns.amountEnd > columns.currency.size() + price.size()) {
            const std::size_t start = columns.amountEnd - price.size();
            overlayText(line, start, price);
            if (amount) overlayText(line, start - columns.currency.size(), columns.currency);
        }
        return line;
    }
    if (!columns.currency.empty() && amount) {
        overlayText(line, columns.currencyColumn, columns.currency);
    }
    if (columns.amountEnd > price.size()) {
        overlayText(line, columns.amountEnd - price.size(), price);
    }
    return line;
}

void insertAfter(std::vector<std::string>& lines, std::size_t index, std::string line) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(index + 1), std::move(line));
}

}  // namespace

bool insertExtendedLine(std::vector<std::string>& lines, const std::string& sectionName,
                        const std::string& priceText, std::string* errorOutput) {
    // Only the service totals get the net line, and only while no line
    // naming the overall order comes between their two separators.
    bool netLineWanted = contains(sectionName, "Section");
    const AmountColumns layoutA = columnsOf(lines, false);
    const AmountColumns layoutB = columnsOf(lines, true);
    const std::string price = layoutB.hasThousand ? priceText : dropThousands(priceText);

    bool headingFound = false;
    bool written = false;
    std::size_t firstLength = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!headingFound) headingFound = contains(lines[i], sectionName);
        if (written && contains(lines[i], "Overall")) netLineWanted = false;
        if (!headingFound || !contains(lines[i], kSeparator)) continue;
        if (!written) {
            std::string first = extendedLine(layoutA, price);
            firstLength = first.size();
            insertAfter(lines, i, std::move(first));
            written = true;
            if (!netLineWanted) break;
            // Go on after the inserted line and the line below it.
            i += 2;
            continue;
        }
        insertAfter(lines, i, extendedLine(layoutB, price));
        if (netLineWanted) {
            std::string overall = kOverallService;
            overall.resize(firstLength, ' ');
            insertAfter(lines, i + 1, std::move(overall));
        }
        break;
    }
    if (!written && errorOutput != nullptr) {
        *errorOutput = headingFound
                           ? "Section '" + sectionName + "' not followed by terminating line"
                           : "Section '" + sectionName + "' not found";
    }
    return written;
}

bool setServiceTotals(std::vector<std::string>& lines, const std::string& priceText,
                      std::string* errorOutput) {
    return insertExtendedLine(lines, "Service Section Totals", priceText, errorOutput) &&
           insertExtendedLine(lines, "Overall System Order", priceText, errorOutput);
}

}  // namespace rovezizi
