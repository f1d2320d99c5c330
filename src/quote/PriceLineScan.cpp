#include "quote/PriceLineScan.h"

#include <string_view>

#include "model/MoneyAmount.h"
#include "quote/QuoteWords.h"

namespace rovezizi {

namespace {

// Everything the scan can report; copied into the outputs the caller wants.
struct PriceLayout {
    std::string currency;
    std::string thousand;
    std::string decimal;
    std::size_t lineLength = 0;
    std::size_t currencyColumn = 0;
    std::size_t amountEnd = 0;
    bool hasThousand = false;
    bool glued = false;
};

// The 1-based column of `word`, a view into `line`.
std::size_t columnOf(const std::string& line, std::string_view word) {
    return static_cast<std::size_t>(word.data() - line.data()) + 1;
}

// The column just after `word`, a view into `line`.
std::size_t endOf(const std::string& line, std::string_view word) {
    return columnOf(line, word) + word.size();
}

// The 1-based column where the last occurrence of `text` in `line` begins;
// 0 when there is none.
std::size_t lastStart(const std::string& line, const std::string& text) {
    const std::size_t at = line.rfind(text);
    return at == std::string::npos ? 0 : at + 1;
}

bool isAmountWord(std::string_view word) {
    return isAmount(std::string(word));
}

bool isAmountLine(std::string_view firstWord) {
    return firstWord.find("Purchase") != std::string_view::npos ||
           firstWord.find("OTC") != std::string_view::npos;
}

template <typename T>
void give(T* output, const T& value) {
    if (output != nullptr) *output = value;
}

}  // namespace

void scanPriceLine(const std::vector<std::string>& lines, bool afterNetCharges,
                   std::string* currency, std::string* thousand, std::string* decimal,
                   std::size_t* lineLength, std::size_t* currencyColumn, std::size_t* amountEnd,
                   bool* hasThousand, bool* glued) {
    PriceLayout found;
    bool netSeen = false;
    // The currency text kept across amount lines, with the column it stood
    // at on the line that gave it: a later line that shows none still lines
    // up with it.
    std::string kept;
    std::size_t keptColumn = 0;
    std::string dec;
    std::string grouping;
    for (const std::string& line : lines) {
        if (afterNetCharges && !netSeen) netSeen = line.find("Net Charges") != std::string::npos;
        if (!isAmountLine(wordAt(line, 1)) || (afterNetCharges && !netSeen)) continue;

        found.lineLength = line.size();
        found.glued = false;
        const std::size_t words = wordCount(line);
        const std::string_view last = wordFromEnd(line, 1);
        const std::string lastText(last);
        std::string gluedAmount;
        std::string gluedCurrency;
        if (words == 2 && splitCurrency(lastText, gluedAmount, gluedCurrency)) {
            found.glued = true;
            kept = gluedCurrency;
            keptColumn = columnOf(line, last);
            found.currency = kept;
            separatorsOf(gluedAmount, dec, grouping);
            found.thousand = grouping;
            found.decimal = dec;
            found.hasThousand = !grouping.empty();
            found.amountEnd = endOf(line, last);
        } else if (isAmount(lastText)) {
            separatorsOf(lastText, dec, grouping);
            if (words > 2) {
                const std::string before(wordFromEnd(line, 2));
                if (isAmount(before)) {
                    // Digit groups printed as words of their own.
                    grouping = " ";
                    const std::string second(wordAt(line, 2));
                    if (!isAmount(second)) {
                        kept = second;
                        keptColumn = lastStart(line, kept);
                    }
                } else {
                    kept = before;
                    keptColumn = lastStart(line, kept);
                }
            }
            found.thousand = grouping;
            found.decimal = dec;
            found.amountEnd = endOf(line, last);
            found.hasThousand = !grouping.empty();
            found.currency = kept;
            if (!kept.empty()) found.currencyColumn = keptColumn;
        } else {
            // The currency follows the amount, unless the last word is a
            // column title.
            if (last.find("Price") == std::string_view::npos) {
                found.currency = lastText;
                found.currencyColumn = columnOf(line, last);
            }
            const std::string_view amount = wordFromEnd(line, 2);
            if (words > 2 && isAmountWord(amount)) {
                separatorsOf(std::string(amount), dec, grouping);
                if (words > 3 && isAmountWord(wordFromEnd(line, 3))) grouping = " ";
                found.thousand = grouping;
                found.decimal = dec;
                found.amountEnd = endOf(line, amount);
                found.hasThousand = !grouping.empty();
            }
        }
        if (!dec.empty()) break;
    }
    give(currency, found.currency);
    give(thousand, found.thousand);
    give(decimal, found.decimal);
    give(lineLength, found.lineLength);
    give(currencyColumn, found.currencyColumn);
    give(amountEnd, found.amountEnd);
    give(hasThousand, found.hasThousand);
    give(glued, found.glued);
}

}  // namespace rovezizi
