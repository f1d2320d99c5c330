#include "quote/FeaturePrice.h"

#include <cstddef>

#include "model/MoneyAmount.h"
#include "quote/LineOverlay.h"
#include "quote/QuoteLineKinds.h"
#include "quote/QuoteWords.h"

namespace rovezizi {

namespace {

const std::string kNoCharge = "N/C";

// The word that starts the feature's line in the quote.
std::string featureKey(const std::string& feature) {
    const std::string spaced = translateChars(feature, "-", " ");
    if (wordCount(spaced) == 3) return std::string(wordAt(spaced, 3));
    return spaced;
}

std::size_t lengthWithoutBlanks(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return 0;
    return text.find_last_not_of(' ') + 1 - begin;
}

// Writes the price over the "N/C" that begins at `column`.
void placePrice(std::string& line, std::size_t column, const std::string& priceText) {
    // A line read as bytes keeps the CR of a CR LF line end; it stays last,
    // after the price, and is not written over.
    const bool carriageReturn = !line.empty() && line.back() == '\r';
    if (carriageReturn) line.pop_back();
    // A price narrower than "N/C" must not leave part of it showing.
    overlayText(line, column, std::string(kNoCharge.size(), ' '));
    const std::size_t width = lengthWithoutBlanks(priceText);
    const std::size_t end = column + kNoCharge.size();
    const bool fits = end > width;
    overlayText(line, fits ? end - width : 1, priceText);
    if (isAmount(priceText)) {
        // A price moved to column 1 reaches past the usual place of "OTC"; keep
        // the three blanks after the price instead of writing over its digits.
        overlayText(line, fits ? column + 6 : priceText.size() + 4, "OTC");
    }
    if (carriageReturn) line.push_back('\r');
}

}  // namespace

bool setFeaturePrice(TXT_Config& quote, std::uint32_t systemNumber, const std::string& feature,
                     const std::string& priceText, std::string* errorOutput) {
    TXT_System& system = quote.findOrAddSystem(systemNumber);
    const std::string key = featureKey(feature);
    if (system.rest.empty()) return false;

    bool inSection = false;
    bool seen = false;
    bool placed = false;
    for (std::string& line : system.rest) {
        inSection = inSection || isServiceStart(line);
        if (!inSection || !wordIs(line, 1, key)) continue;
        seen = true;
        const std::size_t at = line.find(kNoCharge);
        if (at == std::string::npos) continue;
        placed = true;
        placePrice(line, at + 1, priceText);
    }
    if (!placed && errorOutput != nullptr) {
        if (!inSection) {
            *errorOutput = "Unable to locate service products section";
        } else if (seen) {
            *errorOutput = "TXT File - HWMA Feature '" + key + "' not followed by 'N/C'";
        } else {
            *errorOutput = "TXT File - HWMA Feature '" + key + "' not found";
        }
    }
    return placed;
}

}  // namespace rovezizi
