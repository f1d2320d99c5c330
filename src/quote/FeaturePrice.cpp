#include "quote/FeaturePrice.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "job/ErrorTexts.h"
#include "money/AmountMarks.h"
#include "money/MoneyAmount.h"
#include "quote/QuoteLineKinds.h"
#include "quote/QuoteWords.h"

namespace rovezizi {

namespace {

const std::string kNoCharge = "N/C";
// The blanks between a price and "OTC".
const std::string kBeforeOtc = "   ";

// The word that starts the feature's line in the quote.
std::string featureKey(const std::string& feature) {
    std::string spaced = translateChars(feature, "-", " ");
    if (wordCount(spaced) == 3) return std::string(wordAt(spaced, 3));
    return spaced;
}

std::string withoutBlanksAround(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return std::string();
    return text.substr(begin, text.find_last_not_of(' ') + 1 - begin);
}

bool isBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

// Writes the price over the "N/C" that begins at byte `at`.
std::string placePrice(std::string_view printed, std::size_t at, const std::string& priceText,
                       ColumnCount count) {
    std::string line(printed);
    // A line read as bytes keeps the CR of a CR LF line end; it stays last,
    // after the price, and is not written over.
    const bool carriageReturn = !line.empty() && line.back() == '\r';
    if (carriageReturn) line.pop_back();
    const std::string before = line.substr(0, at);
    const std::string after = line.substr(at + kNoCharge.size());
    const std::string price = withoutBlanksAround(priceText);

    // The text before "N/C" ends at `textEnd` (bytes); blanks follow it.
    const std::size_t lastText = before.find_last_not_of(' ');
    const std::size_t textEnd = lastText == std::string::npos ? 0 : lastText + 1;
    const std::size_t textColumns = columnsOf(std::string_view(before).substr(0, textEnd), count);
    const std::size_t noChargeEnd = columnsOf(before, count) + kNoCharge.size() + 1;
    const std::size_t width = columnsOf(price, count);
    // The price ends on the column of the "C" when it leaves a blank after
    // the text before it; otherwise it goes one blank after that text.
    const bool fits = textEnd == 0 ? noChargeEnd > width : noChargeEnd > width + textColumns + 1;
    const std::size_t start = fits ? noChargeEnd - width : textColumns + 2;
    std::string placed = before.substr(0, textEnd);
    placed.append(start - 1 - textColumns, ' ');
    placed += price;
    // What stood after "N/C": blanks that the price and "OTC" take, then the
    // rest of the line.
    std::size_t used = start + width > noChargeEnd ? start + width - noChargeEnd : 0;
    if (isPriceAmount(price)) {
        placed += kBeforeOtc + "OTC";
        used += kBeforeOtc.size() + 3;
    }
    // Text after "N/C" keeps its column while the blanks before it make room,
    // and otherwise follows one blank after what was written.
    const std::size_t leading = std::min(after.find_first_not_of(' '), after.size());
    if (isBlank(after)) {
        if (after.size() > used) placed += after.substr(used);
    } else if (leading > used) {
        placed += after.substr(used);
    } else {
        placed += " " + after.substr(leading);
    }
    if (carriageReturn) placed.push_back('\r');
    return placed;
}

}  // namespace

Result<bool> setFeaturePrice(TXT_Config& quote, std::uint32_t systemNumber,
                             const std::string& feature, const std::string& priceText,
                             ColumnCount count) {
    TXT_System& system = quote.findOrAddSystem(systemNumber);
    const std::string key = featureKey(feature);
    Result<bool> result;
    if (system.rest.empty()) return result;

    bool inSection = false;
    bool seen = false;
    QuoteLines& detail = system.rest;
    for (std::size_t i = 0; i < detail.size(); ++i) {
        const std::string_view line = detail[i];
        inSection = inSection || isServiceStart(line);
        if (!inSection || !wordIs(line, 1, key)) continue;
        seen = true;
        const std::size_t at = line.find(kNoCharge);
        if (at == std::string_view::npos) continue;
        result.value = true;
        detail.replace(i, placePrice(line, at, priceText, count));
    }
    if (result.value) return result;
    if (!inSection) {
        result.status = Status::failure(errors::kNoServiceSection);
    } else if (seen) {
        result.status = Status::failure(errors::featureNotFollowedByNoCharge(key));
    } else {
        result.status = Status::failure(errors::featureNotFound(key));
    }
    return result;
}

}  // namespace rovezizi
