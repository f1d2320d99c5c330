#include "quote/ServiceTotals.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "job/ErrorTexts.h"
#include "money/AmountMarks.h"
#include "money/MoneyAmount.h"
#include "quote/PriceLineScan.h"
#include "quote/QuoteLineKinds.h"

namespace rovezizi {

namespace {

const std::string kSeparator(36, '_');
const std::string kExtended = "Extended HWMA";
const std::string kOverallService = "    Overall service order (Net Charges)";
constexpr std::size_t kExtendedColumn = 13;
// The first column after "Extended HWMA" and the one a moved amount takes,
// one blank after it.
constexpr std::size_t kAfterExtended = kExtendedColumn + 13;
constexpr std::size_t kMovedColumn = kAfterExtended + 1;

bool contains(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

// A line of `length` blank columns with texts at columns that do not
// overlap, given in column order; the line grows to hold the last.
class ColumnLine {
public:
    // Room for the whole line is taken at once: it grows in several steps.
    ColumnLine(std::size_t length, ColumnCount count) : length_(length), count_(count) {
        text_.reserve(length);
    }

    // The columns `text` takes on the line.
    std::size_t widthOf(const std::string& text) const { return columnsOf(text, count_); }

    void put(std::size_t column, const std::string& text) {
        text_.append(column > used_ + 1 ? column - used_ - 1 : 0, ' ');
        text_ += text;
        used_ = std::max(used_ + 1, column) - 1 + widthOf(text);
    }
    std::string finish() {
        if (used_ < length_) text_.append(length_ - used_, ' ');
        return std::move(text_);
    }

private:
    std::size_t length_;
    ColumnCount count_;
    std::string text_;
    std::size_t used_ = 0;
};

// `text` ending at column `end`, or in the moved column where it would
// reach into "Extended HWMA".
void putEndingAt(ColumnLine& line, const std::string& text, std::size_t end) {
    const std::size_t width = line.widthOf(text);
    const std::size_t start = end > width ? end - width : 0;
    line.put(start < kAfterExtended ? kMovedColumn : start, text);
}

// A price with the currency after it: the amount ends where the layout's
// amount ends, and the currency keeps its column, glued or moved along with
// the amount.
void putWithCurrencyAfter(ColumnLine& line, const PriceLayout& layout, const std::string& price) {
    const std::size_t width = line.widthOf(price);
    std::size_t start = layout.amountEnd > width ? layout.amountEnd - width : 0;
    std::size_t currencyColumn = layout.currencyColumn;
    if (start < kAfterExtended) {
        currencyColumn += kMovedColumn - start;
        start = kMovedColumn;
    }
    line.put(start, price);
    line.put(layout.glued ? start + width : currencyColumn, layout.currency);
}

// A price with the currency before it: the digits end where the layout's
// amount ends; a minus sign goes before a glued currency.
void putWithCurrencyBefore(ColumnLine& line, const PriceLayout& layout, const std::string& price) {
    const std::string& currency = layout.currency;
    const std::size_t currencyWidth = line.widthOf(currency);
    const bool negativeGlued = layout.glued && price.front() == '-';
    const std::string sign = negativeGlued ? "-" : "";
    const std::string digits = negativeGlued ? price.substr(1) : price;
    const std::size_t digitsWidth = line.widthOf(digits);
    const std::size_t gap = layout.glued ? 0 : std::max<std::size_t>(layout.currencyGap, 1);
    const std::size_t lead = sign.size() + currencyWidth + gap;
    std::size_t start = layout.amountEnd > digitsWidth ? layout.amountEnd - digitsWidth : 0;
    std::size_t currencyColumn = layout.glued || layout.currencyColumn == 0
                                     ? start - std::min(start, lead) + sign.size()
                                     : layout.currencyColumn;
    // Where the currency moves, it keeps a blank after "Extended HWMA".
    std::size_t leftmost = kAfterExtended + sign.size();
    if (currencyColumn + currencyWidth + gap > start) {
        currencyColumn = start > lead - sign.size() ? start - (lead - sign.size()) : 0;
        leftmost = kMovedColumn + sign.size();
    }
    if (currencyColumn < leftmost) {
        currencyColumn = kMovedColumn + sign.size();
        start = currencyColumn + currencyWidth + gap;
    }
    if (!sign.empty()) line.put(currencyColumn - 1, sign);
    line.put(currencyColumn, currency);
    line.put(start, digits);
}

// An "Extended HWMA" line as long as the amount line it copies, with `price`
// ending where that line's amount ends.
std::string extendedLine(const PriceLayout& layout, const std::string& price, ColumnCount count) {
    ColumnLine line(layout.lineLength, count);
    line.put(kExtendedColumn, kExtended);
    if (layout.amountEnd == 0) return line.finish();
    const std::string& currency = layout.currency;
    if (!currency.empty() && price.find(currency) != std::string::npos) {
        // A price written with the quote's own affixes around its digits
        // holds the currency already: it ends where the whole printed amount
        // ends.
        putEndingAt(line, price, layout.chunkEnd);
    } else if (!isPriceAmount(price) || currency.empty()) {
        putEndingAt(line, price, layout.amountEnd);
    } else if (layout.currencyAfter) {
        putWithCurrencyAfter(line, layout, price);
    } else {
        putWithCurrencyBefore(line, layout, price);
    }
    return line.finish();
}

void insertAfter(QuoteLines& lines, std::size_t index, std::string_view line) {
    lines.insert(index + 1, line);
}

// `text` made `columns` columns long: cut, or filled with blanks.
std::string sizedTo(const std::string& text, std::size_t columns) {
    std::string sized = text;
    sized.resize(columns, ' ');
    return sized;
}

// The amount layouts of a line list: of its first amount lines, and of those
// after "Net Charges".
struct ListLayouts {
    PriceLayout any;
    PriceLayout afterNet;
};

// A "Net Charges" part without an amount line of its own, in a list whose
// other amount lines show amounts, lines up with the list's first amount.
ListLayouts layoutsOf(const QuoteLines& lines, ColumnCount count) {
    ListLayouts layouts{scanPriceLine(lines, false, count), scanPriceLine(lines, true, count)};
    if (layouts.afterNet.amountEnd == 0 && layouts.any.amountEnd != 0) {
        for (const std::string_view line : lines) {
            if (contains(line, "Net Charges")) {
                layouts.afterNet = layouts.any;
                break;
            }
        }
    }
    return layouts;
}

// Where the lines of one section went, in the order inserted.
struct InsertedLines {
    std::array<std::size_t, 3> at{};
    std::size_t count = 0;

    void add(std::size_t index) { at[count++] = index; }
    bool holds(std::size_t index) const {
        return std::find(at.begin(), at.begin() + static_cast<std::ptrdiff_t>(count), index) !=
               at.begin() + static_cast<std::ptrdiff_t>(count);
    }
};

// insertExtendedLine with the layouts of `lines` given; tells in `inserted`
// where the new lines went.
Status insertWithLayouts(QuoteLines& lines, const std::string& sectionName,
                         const std::string& priceText, const ListLayouts& layouts,
                         ColumnCount count, InsertedLines& inserted) {
    // Only the service totals get the net line, and only while no line
    // naming the overall order comes between their two separators.
    bool netLineWanted = contains(sectionName, "Section");
    // Only a bare amount drops its groups: one written with the quote's own
    // affixes has the notation learnt from all its amounts, and the marks
    // of a currency are no groups.
    const std::string price = layouts.afterNet.showsNoGroups && isPriceAmount(priceText)
                                  ? dropThousands(priceText)
                                  : priceText;

    bool headingFound = false;
    bool written = false;
    std::size_t firstLength = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!headingFound) headingFound = contains(lines[i], sectionName);
        if (written && contains(lines[i], "Overall")) netLineWanted = false;
        if (!headingFound || !contains(lines[i], kSeparator)) continue;
        if (!written) {
            std::string first = extendedLine(layouts.any, price, count);
            firstLength = columnsOf(first, count);
            insertAfter(lines, i, first);
            inserted.add(i + 1);
            written = true;
            if (!netLineWanted) break;
            // Go on after the inserted line and the line below it.
            i += 2;
            continue;
        }
        insertAfter(lines, i, extendedLine(layouts.afterNet, price, count));
        inserted.add(i + 1);
        if (netLineWanted) {
            insertAfter(lines, i + 1, sizedTo(kOverallService, firstLength));
            inserted.add(i + 2);
        }
        break;
    }
    if (written) return Status();
    return Status::failure(headingFound ? errors::sectionNotTerminated(sectionName)
                                        : errors::sectionNotFound(sectionName));
}

// True when the lines inserted change which amount lines come after the
// list's first "Net Charges": one of them holds the first "Net Charges" now,
// and an amount line stands between it and the one that was first (or,
// when there was none, anywhere after it).
bool insertedNetChargesMoveTheNetAmounts(const QuoteLines& lines, const InsertedLines& inserted) {
    for (std::size_t n = 0; n < inserted.count; ++n) {
        const std::size_t at = inserted.at[n];
        if (!contains(lines[at], "Net Charges")) continue;
        for (std::size_t i = 0; i < at; ++i) {
            if (contains(lines[i], "Net Charges")) return false;
        }
        for (std::size_t i = at + 1; i < lines.size(); ++i) {
            if (!inserted.holds(i) && contains(lines[i], "Net Charges")) return false;
            if (isAmountLine(lines[i])) return true;
        }
        return false;
    }
    return false;
}

}  // namespace

Status insertExtendedLine(QuoteLines& lines, const std::string& sectionName,
                          const std::string& priceText, ColumnCount count) {
    InsertedLines inserted;
    return insertWithLayouts(lines, sectionName, priceText, layoutsOf(lines, count), count,
                             inserted);
}

Status setServiceTotals(QuoteLines& lines, const std::string& priceText, ColumnCount count) {
    ListLayouts layouts = layoutsOf(lines, count);
    InsertedLines inserted;
    Status status =
        insertWithLayouts(lines, "Service Section Totals", priceText, layouts, count, inserted);
    if (!status.ok()) return status;
    // The lines just inserted are no amount lines, so the layouts stand for
    // the second section too, unless their "Net Charges" changes which amount
    // lines follow it.
    if (insertedNetChargesMoveTheNetAmounts(lines, inserted)) layouts = layoutsOf(lines, count);
    InsertedLines overall;
    return insertWithLayouts(lines, "Overall System Order", priceText, layouts, count, overall);
}

}  // namespace rovezizi
