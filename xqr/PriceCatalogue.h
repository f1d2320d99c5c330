#ifndef ROVEZIZI_XQR_PRICECATALOGUE_H
#define ROVEZIZI_XQR_PRICECATALOGUE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rovezizi::xqr {

struct CatalogueField;

// The price catalogue of the stand-in pricing library, held in memory and
// indexed, and its answers to the three calls of the pricing library's
// contract. Rows name their keys exactly or with the wildcard *; among the
// rows that match a call, the one with the most exact keys wins, and between
// rows with as many, the one whose first differing key is exact.
//
// Every answer writes within the buffer sizes it is given (null buffers and
// sizes of 0 or less receive nothing); a price text that does not fit its
// buffer makes the answer a failure, while error texts are cut to fit. Null
// text arguments read as empty texts. A catalogue that could not be read
// answers every call with a failure naming the file (and the line).
class PriceCatalogue {
public:
    // Reads and indexes the catalogue file `fileName`. Anything but a regular
    // file (a folder, a FIFO, a device) is not opened and cannot be read.
    static PriceCatalogue read(const std::string& fileName);

    // Indexes `content` as the catalogue's text; `fileName` only names it in
    // error texts.
    static PriceCatalogue parse(const std::string& fileName, std::string_view content);

    // Empty when the catalogue was read whole; otherwise why it was not.
    const std::string& problem() const { return problem_; }

    // Currency symbol, thousands and decimal separator of a country and
    // language into buffers of 10, 10 and 80 bytes. Gives the row's result,
    // or -1 when no row matches or the catalogue could not be read.
    std::int32_t currencySymbols(const char* country, const char* language, char* currency,
                                 char* thousand, char* decimal) const;

    // HWMA and WSU price texts of a product. Gives the row's result and
    // texts (0 and empty texts when no row matches), or -1 with an error text.
    std::int32_t productPrices(const char* country, const char* pb, const char* type,
                               const char* model, const char* hwmaLevel, const char* wsuLevel,
                               char* hwmaPrice, std::int32_t hwmaSize, char* wsuPrice,
                               std::int32_t wsuSize, char* error, std::int32_t errorSize) const;

    // Price texts of the features of `featureList` (codes each followed by
    // "!"), one per entry in list order, each followed by "!"; an entry
    // without a matching row gets an empty text. A featurelist row that
    // matches the whole list gives the answer as it stands instead. Result:
    // the first negative result of the entries' rows, with its error text;
    // otherwise the sum of their results (0 when none matches).
    std::int32_t featurePrices(const char* country, const char* pb, const char* type,
                               const char* model, const char* featureList, const char* level,
                               char* prices, std::int32_t pricesSize, char* error,
                               std::int32_t errorSize) const;

private:
    enum Kind : std::uint8_t { kCurrency, kProduct, kFeature, kFeatureList, kKindCount };

    // A piece of content_: where it starts and how long it is.
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };

    // One row: its kind, which keys are exact (bit i for key i) and their
    // texts, its result and up to three texts, in row order.
    struct Row {
        std::uint32_t line = 0;
        std::uint32_t hash = 0;  // of its kind, exact keys and their texts
        std::int32_t result = 0;
        Kind kind = kCurrency;
        std::uint8_t mask = 0;
        Span keys[6];
        Span texts[3];
    };

    PriceCatalogue(const std::string& fileName, std::vector<char> content);
    // Indexes content_ up to its first malformed line.
    void indexContent();
    // Reads one line; a row is appended to rows_. False (with problem_ set)
    // when it is malformed.
    bool addLine(char* line, std::size_t length, std::uint32_t number,
                 std::vector<CatalogueField>& fields);
    // Places every row in the table; false (with problem_ set) when a row
    // has the same kind and keys as an earlier one.
    bool placeRows();
    // True when `row` is of `kind`, has exactly the keys of `mask` and these
    // are `keys`.
    bool hasKeys(const Row& row, Kind kind, std::uint8_t mask, const std::string_view* keys) const;
    std::string_view text(Span span) const;
    // The best row of `kind` for the call's keys, or null.
    const Row* find(Kind kind, const std::string_view* keys) const;
    // The row of `kind` with exactly the keys of `mask`, which are `keys`
    // and hash to `hash`, or null.
    const Row* findHashed(Kind kind, std::uint8_t mask, std::uint32_t hash,
                          const std::string_view* keys) const;

    // What the entries of a feature list came to: the length of the whole
    // answer, the sum of the entries' results that are not negative, and
    // the first entry's row whose result is negative (null when none is).
    struct EntryPrices {
        std::size_t length = 0;
        std::int64_t sum = 0;
        const Row* failed = nullptr;
    };
    // The answer to a feature list that no featurelist row matches whole:
    // for each entry of keys[4] (overwritten with each entry in turn), with
    // the other keys of the call, its row's price text (empty without a
    // row) and "!", written into `prices` as long as the answer so far fits
    // `room` characters.
    EntryPrices writeEntryPrices(std::string_view* keys, char* prices, std::size_t room) const;

    std::string fileName_;
    std::string problem_;
    // The catalogue's text: every row's keys and texts lie in it.
    std::vector<char> content_;
    std::vector<Row> rows_;
    // Open addressing: a row's hash in the high half and its index + 1 in the
    // low half; 0 marks a free slot. The size is a power of two, at least
    // twice the number of lines.
    std::vector<std::uint64_t> table_;
    // Per kind, the combinations of exact keys that occur, in the order in
    // which a call tries them.
    std::vector<std::uint8_t> masks_[kKindCount];
};

}  // namespace rovezizi::xqr

#endif
