#include "xqr/PriceCatalogue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include "xqr/BufferText.h"
#include "xqr/CatalogueLine.h"

namespace rovezizi::xqr {
namespace {

// The columns of each row kind: its name, how many keys follow it, and how
// many texts may follow the result (trailing texts may be left out).
struct RowShape {
    std::string_view name;
    std::size_t keys;
    std::size_t texts;
};

constexpr RowShape kShapes[] = {
    {"currency", 2, 3},     // country, language | symbol, thousand, decimal
    {"product", 6, 3},      // country, pb, type, model, hwma level, wsu level | hwma, wsu, error
    {"feature", 6, 2},      // country, pb, type, model, feature, level | price, error
    {"featurelist", 6, 2},  // country, pb, type, model, feature list, level | prices, error
};

// The buffers that the contract gives the currency call, and what goes in them.
constexpr std::int32_t kCurrencySizes[] = {10, 10, 80};
constexpr const char* kCurrencyTexts[] = {"currency symbol", "thousands separator",
                                          "decimal separator"};

// Offsets into the catalogue's text are 32 bits wide.
constexpr std::uint64_t kLargestContent = std::numeric_limits<std::uint32_t>::max();

// Large tables are asked to be backed by huge pages where the system offers
// them on request: a catalogue of a million rows fills 150 MB at once, and
// every 4 KiB page of it is a fault of its own otherwise.
template <typename T>
void reserveLarge(std::vector<T>& items, std::size_t count) {
    items.reserve(count);
#ifdef MADV_HUGEPAGE
    constexpr std::size_t kHugePage = std::size_t{1} << 21;
    char* const data = reinterpret_cast<char*>(items.data());
    const std::size_t bytes = count * sizeof(T);
    const std::size_t skip =
        (kHugePage - reinterpret_cast<std::uintptr_t>(data) % kHugePage) % kHugePage;
    if (bytes > skip + kHugePage) {
        ::madvise(data + skip, (bytes - skip) / kHugePage * kHugePage, MADV_HUGEPAGE);
    }
#endif
}

std::string_view textOf(const char* text) {
    return text == nullptr ? std::string_view() : text;
}

std::string placeOf(const std::string& fileName, std::size_t line) {
    std::string place = "price catalogue '" + fileName + "'";
    if (line != 0) place += " line " + std::to_string(line);
    return place;
}

bool parseResult(std::string_view text, std::int32_t& result) {
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, result);
    return !text.empty() && parsed.ec == std::errc() && parsed.ptr == end;
}

std::uint64_t load32(const char* at) {
    std::uint32_t word = 0;
    std::memcpy(&word, at, 4);
    return word;
}

std::uint64_t load64(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, 8);
    return word;
}

// A hash of a kind, the combination of exact keys and their texts, the same
// for a row and for a call with the same texts. Equal hashes are only a hint:
// every match is confirmed by comparing the keys, so the hash need not tell
// all texts apart, only spread them. A key of up to 8 characters, as nearly
// all are, is one word made of a few loads of fixed size. The key that
// varies within one call (the feature of each entry of a feature list) is
// mixed in last, so that a call hashes the others once (KeyHash).
constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
constexpr std::size_t kVaryingKey = 4;

// One multiplication a word; the high bits, which every bit of the words
// reaches, are folded into the low ones at the end.
std::uint64_t mixKey(std::uint64_t hash, std::string_view text) {
    const auto mix = [&hash](std::uint64_t word) { hash = (hash ^ word) * kMultiplier; };
    const char* const key = text.data();
    const std::size_t size = text.size();
    if (size >= 4 && size <= 8) {
        mix(load32(key) | load32(key + size - 4) << 32);
    } else if (size > 0 && size < 4) {
        const auto byte = [key](std::size_t at) {
            return std::uint64_t{static_cast<unsigned char>(key[at])};
        };
        mix(byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16 | std::uint64_t{size} << 24);
    } else {
        mix(size);
        std::size_t at = 0;
        for (; at + 8 <= size; at += 8) mix(load64(key + at));
        if (at < size) mix(load64(key + size - 8));
    }
    return hash;
}

bool isExact(std::uint8_t mask, std::size_t key) {
    return ((mask >> key) & 1u) != 0;
}

// The hash of every exact key but the varying one, which finish() adds.
class KeyHash {
public:
    KeyHash() = default;
    KeyHash(std::uint8_t kind, std::uint8_t mask, const std::string_view* keys, std::size_t count)
        : mask_(mask), hash_((std::uint64_t{kind} << 8 | mask) * kMultiplier) {
        for (std::size_t i = 0; i < count; ++i) {
            if (i != kVaryingKey && isExact(mask, i)) hash_ = mixKey(hash_, keys[i]);
        }
    }

    // The whole hash, with `varying` as the varying key (ignored where the
    // kind has no such key or it is a wildcard).
    std::uint32_t finish(std::string_view varying) const {
        std::uint64_t hash = isExact(mask_, kVaryingKey) ? mixKey(hash_, varying) : hash_;
        hash ^= hash >> 29;
        hash *= kMultiplier;
        hash ^= hash >> 32;
        return static_cast<std::uint32_t>(hash);
    }

private:
    std::uint8_t mask_ = 0;
    std::uint64_t hash_ = 0;
};

std::uint32_t hashKeys(std::uint8_t kind, std::uint8_t mask, const std::string_view* keys,
                       std::size_t count) {
    const KeyHash fixed(kind, mask, keys, count);
    return fixed.finish(count > kVaryingKey ? keys[kVaryingKey] : std::string_view());
}

std::size_t exactKeys(std::uint8_t mask) {
    std::size_t count = 0;
    for (; mask != 0; mask = static_cast<std::uint8_t>(mask >> 1)) count += mask & 1u;
    return count;
}

// The order in which a call tries the combinations of exact keys: more exact
// keys first; among as many, the one exact at the first key where they differ.
bool triedBefore(std::uint8_t a, std::uint8_t b) {
    if (exactKeys(a) != exactKeys(b)) return exactKeys(a) > exactKeys(b);
    const unsigned differing = static_cast<unsigned>(a ^ b);
    const unsigned lowest = differing & (~differing + 1u);
    return (a & lowest) != 0;
}

std::int32_t failWith(const std::string& text, char* error, std::int32_t errorSize) {
    writeBufferText(text, error, errorSize);
    return -1;
}

struct Output {
    std::string_view text;
    char* buffer;
    std::int32_t size;
    const char* what;
};

// The failure of a price text of `length` characters that does not fit its
// buffer, named by the catalogue's line (0: the file).
std::int32_t failForRoom(const std::string& fileName, std::uint32_t line, const char* what,
                         std::size_t length, std::int32_t size, char* error,
                         std::int32_t errorSize) {
    return failWith(placeOf(fileName, line) + ": no room for " + what + " (" +
                        std::to_string(length) + " characters) in a buffer of " +
                        std::to_string(size) + " bytes",
                    error, errorSize);
}

// Writes an answer's texts when every price text fits its buffer; a price
// that does not fit turns the answer into a failure rather than being cut.
template <std::size_t N>
std::int32_t deliver(std::int32_t result, const std::string& fileName, std::uint32_t line,
                     const Output (&outputs)[N], std::string_view errorText, char* error,
                     std::int32_t errorSize) {
    for (const Output& output : outputs) {
        if (!fitsBuffer(output.text, output.buffer, output.size)) {
            return failForRoom(fileName, line, output.what, output.text.size(), output.size, error,
                               errorSize);
        }
    }
    for (const Output& output : outputs) writeBufferText(output.text, output.buffer, output.size);
    writeBufferText(errorText, error, errorSize);
    return result;
}

// Keys are short: compared in place rather than by a call to compare memory.
bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a.size() > 16) return a == b;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

// The table is filled a region of 2^kRegionBits regions at a time.
constexpr unsigned kRegionBits = 11;

std::size_t countLines(const std::vector<char>& content) {
    std::size_t lines = 1;
    const char* position = content.data();
    const char* const end = position + content.size();
    while (position < end) {
        const void* newline = std::memchr(position, '\n', static_cast<std::size_t>(end - position));
        if (newline == nullptr) break;
        ++lines;
        position = static_cast<const char*>(newline) + 1;
    }
    return lines;
}

}  // namespace

PriceCatalogue::PriceCatalogue(const std::string& fileName, std::vector<char> content)
    : fileName_(fileName), content_(std::move(content)) {}

PriceCatalogue PriceCatalogue::read(const std::string& fileName) {
    // Only a regular file is opened: a FIFO would wait for a writer, and a
    // device may never end.
    std::error_code unknownStatus;
    const std::filesystem::file_status status = std::filesystem::status(fileName, unknownStatus);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        PriceCatalogue unread(fileName, std::vector<char>());
        unread.problem_ = placeOf(fileName, 0) + " cannot be read";
        return unread;
    }
    std::ifstream file(fileName, std::ios::binary);
    std::vector<char> content;
    constexpr std::size_t kChunk = std::size_t{1} << 20;
    // A regular file is read in one piece one byte longer than its size, so
    // that the first read meets its end; anything else, or a file that grew,
    // chunk by chunk.
    std::error_code unknown;
    const std::uintmax_t fileSize = std::filesystem::is_regular_file(fileName, unknown)
                                        ? std::filesystem::file_size(fileName, unknown)
                                        : 0;
    std::size_t chunk = !unknown && fileSize < kLargestContent
                            ? std::max(kChunk, static_cast<std::size_t>(fileSize) + 1)
                            : kChunk;
    while (file.is_open()) {
        const std::size_t size = content.size();
        if (size == 0) reserveLarge(content, chunk);
        content.resize(size + chunk);
        file.read(content.data() + size, static_cast<std::streamsize>(chunk));
        chunk = kChunk;
        content.resize(size + static_cast<std::size_t>(file.gcount()));
        if (!file) break;
    }
    // Not opened, or a read that failed (a folder, for one) rather than ended.
    if (!file.is_open() || file.bad()) {
        PriceCatalogue unread(fileName, std::vector<char>());
        unread.problem_ = placeOf(fileName, 0) + " cannot be read";
        return unread;
    }
    PriceCatalogue catalogue(fileName, std::move(content));
    catalogue.indexContent();
    return catalogue;
}

PriceCatalogue PriceCatalogue::parse(const std::string& fileName, std::string_view content) {
    PriceCatalogue catalogue(fileName, std::vector<char>(content.begin(), content.end()));
    catalogue.indexContent();
    return catalogue;
}

void PriceCatalogue::indexContent() {
    if (std::uint64_t{content_.size()} > kLargestContent) {
        problem_ = placeOf(fileName_, 0) + " is larger than 4 GiB";
        content_ = std::vector<char>();
        return;
    }
    // At most one row per line: a table of twice as many slots never fills
    // beyond half, and never needs to grow.
    const std::size_t lines = countLines(content_);
    reserveLarge(rows_, lines);
    std::size_t slots = 16;
    while (slots < 2 * lines) slots *= 2;
    reserveLarge(table_, slots);
    table_.assign(slots, 0);

    char* const data = content_.data();
    const std::size_t size = content_.size();
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::size_t position = std::string_view(data, size).substr(0, 3) == byteOrderMark ? 3 : 0;
    std::vector<CatalogueField> fields;
    std::uint32_t number = 0;
    bool wellFormed = true;
    while (wellFormed && position < size) {
        const void* newline = std::memchr(data + position, '\n', size - position);
        const std::size_t end =
            newline == nullptr ? size
                               : static_cast<std::size_t>(static_cast<const char*>(newline) - data);
        std::size_t length = end - position;
        if (length > 0 && data[position + length - 1] == '\r') --length;
        wellFormed = addLine(data + position, length, ++number, fields);
        position = end + 1;
    }
    // The rows before a malformed line are placed too: a repeat of keys
    // among them is the first fault of the file.
    if (!placeRows() || !wellFormed) {
        content_ = std::vector<char>();
        rows_ = std::vector<Row>();
        table_ = std::vector<std::uint64_t>();
        for (std::vector<std::uint8_t>& masks : masks_) masks.clear();
        return;
    }
    for (std::vector<std::uint8_t>& masks : masks_) {
        std::sort(masks.begin(), masks.end(), triedBefore);
    }
}

bool PriceCatalogue::addLine(char* line, std::size_t length, std::uint32_t number,
                             std::vector<CatalogueField>& fields) {
    const std::string_view whole(line, length);
    const std::size_t start = whole.find_first_not_of(" \t");
    if (start == std::string_view::npos || whole[start] == '#') return true;
    const auto fail = [&](const std::string& what) {
        problem_ = placeOf(fileName_, number) + ": " + what;
        return false;
    };
    std::string problem;
    if (!splitCatalogueLine(line, length, fields, problem)) return fail(problem);

    const std::string_view name = fields[0].text;
    std::uint8_t kind = 0;
    while (kind < kKindCount && name != kShapes[kind].name) ++kind;
    if (kind == kKindCount) return fail("unknown row kind '" + std::string(name) + "'");
    const RowShape& shape = kShapes[kind];
    const std::size_t least = shape.keys + 2;
    const std::size_t most = least + shape.texts;
    if (fields.size() < least || fields.size() > most) {
        return fail("a " + std::string(name) + " row has " + std::to_string(least) + " to " +
                    std::to_string(most) + " fields, this one " + std::to_string(fields.size()));
    }

    Row row;
    row.line = number;
    row.kind = static_cast<Kind>(kind);
    const std::string_view result = fields[shape.keys + 1].text;
    if (!parseResult(result, row.result)) {
        return fail("the result '" + std::string(result) + "' is not a whole number of 32 bits");
    }
    const auto spanOf = [this](std::string_view text) {
        return Span{static_cast<std::uint32_t>(text.data() - content_.data()),
                    static_cast<std::uint32_t>(text.size())};
    };
    std::string_view keys[6];
    for (std::size_t i = 0; i < shape.keys; ++i) {
        const CatalogueField& field = fields[i + 1];
        keys[i] = field.text;
        row.keys[i] = spanOf(field.text);
        if (!field.isWildcard()) row.mask = static_cast<std::uint8_t>(row.mask | (1u << i));
    }
    for (std::size_t i = least; i < fields.size(); ++i)
        row.texts[i - least] = spanOf(fields[i].text);
    if (kind == kCurrency) {
        for (std::size_t i = 0; i < shape.texts; ++i) {
            const std::size_t limit = static_cast<std::size_t>(kCurrencySizes[i]) - 1;
            if (row.texts[i].length > limit) {
                return fail(std::string("the ") + kCurrencyTexts[i] + " has more than " +
                            std::to_string(limit) + " characters");
            }
        }
    }

    row.hash = hashKeys(row.kind, row.mask, keys, shape.keys);
    rows_.push_back(row);
    std::vector<std::uint8_t>& masks = masks_[kind];
    if (std::find(masks.begin(), masks.end(), row.mask) == masks.end()) masks.push_back(row.mask);
    return true;
}

std::string_view PriceCatalogue::text(Span span) const {
    return std::string_view(content_.data() + span.offset, span.length);
}

bool PriceCatalogue::hasKeys(const Row& row, Kind kind, std::uint8_t mask,
                             const std::string_view* keys) const {
    if (row.kind != kind || row.mask != mask) return false;
    for (std::size_t i = 0; i < kShapes[kind].keys; ++i) {
        if (((mask >> i) & 1u) != 0 && !sameText(text(row.keys[i]), keys[i])) return false;
    }
    return true;
}

bool PriceCatalogue::placeRows() {
    // Rows go into the table one region of it after the other, in the order
    // of their slots: a large table touched at random would cost a cache and
    // a TLB miss a row. Within a region the rows keep their order, so of two
    // rows with the same keys the earlier is in the table when the later
    // comes; the error names the first row, in row order, that repeats the
    // keys of an earlier one.
    const std::size_t last = table_.size() - 1;
    unsigned tableBits = 0;
    while ((std::size_t{1} << tableBits) < table_.size()) ++tableBits;
    const unsigned shift = tableBits > kRegionBits ? tableBits - kRegionBits : 0;
    std::vector<std::uint32_t> regionStart((std::size_t{1} << (tableBits - shift)) + 1, 0);
    for (const Row& row : rows_) ++regionStart[((row.hash & last) >> shift) + 1];
    for (std::size_t r = 1; r < regionStart.size(); ++r) regionStart[r] += regionStart[r - 1];
    // The table's entries in slot order: hash and index + 1, so that only a
    // hash that matches reads the rows.
    std::vector<std::uint64_t> inSlotOrder;
    reserveLarge(inSlotOrder, rows_.size());
    inSlotOrder.resize(rows_.size());
    for (std::uint32_t index = 0; index < rows_.size(); ++index) {
        const std::uint32_t hash = rows_[index].hash;
        inSlotOrder[regionStart[(hash & last) >> shift]++] =
            (std::uint64_t{hash} << 32) | (std::uint64_t{index} + 1);
    }

    const Row* repeat = nullptr;
    const Row* original = nullptr;
    for (const std::uint64_t entry : inSlotOrder) {
        const auto hash = static_cast<std::uint32_t>(entry >> 32);
        std::size_t slot = hash & last;
        const Row* earlier = nullptr;
        for (; table_[slot] != 0 && earlier == nullptr; slot = (slot + 1) & last) {
            if (static_cast<std::uint32_t>(table_[slot] >> 32) != hash) continue;
            const Row& row = rows_[static_cast<std::uint32_t>(entry) - 1];
            const Row& other = rows_[static_cast<std::uint32_t>(table_[slot]) - 1];
            std::string_view keys[6];
            for (std::size_t i = 0; i < 6; ++i) keys[i] = text(row.keys[i]);
            if (!hasKeys(other, row.kind, row.mask, keys)) continue;
            earlier = &other;
            if (repeat == nullptr || row.line < repeat->line) {
                repeat = &row;
                original = earlier;
            }
        }
        if (earlier == nullptr) table_[slot] = entry;
    }
    if (repeat == nullptr) return true;
    problem_ = placeOf(fileName_, repeat->line) + ": the same keys as line " +
               std::to_string(original->line);
    return false;
}

const PriceCatalogue::Row* PriceCatalogue::find(Kind kind, const std::string_view* keys) const {
    for (const std::uint8_t mask : masks_[kind]) {
        const std::uint32_t hash = hashKeys(kind, mask, keys, kShapes[kind].keys);
        if (const Row* row = findHashed(kind, mask, hash, keys)) return row;
    }
    return nullptr;
}

const PriceCatalogue::Row* PriceCatalogue::findHashed(Kind kind, std::uint8_t mask,
                                                      std::uint32_t hash,
                                                      const std::string_view* keys) const {
    if (table_.empty()) return nullptr;
    const std::size_t last = table_.size() - 1;
    for (std::size_t slot = hash & last; table_[slot] != 0; slot = (slot + 1) & last) {
        if (static_cast<std::uint32_t>(table_[slot] >> 32) != hash) continue;
        const Row& row = rows_[static_cast<std::uint32_t>(table_[slot]) - 1];
        if (hasKeys(row, kind, mask, keys)) return &row;
    }
    return nullptr;
}

std::int32_t PriceCatalogue::currencySymbols(const char* country, const char* language,
                                             char* currency, char* thousand, char* decimal) const {
    char* const buffers[] = {currency, thousand, decimal};
    for (std::size_t i = 0; i < 3; ++i) clearBufferText(buffers[i], kCurrencySizes[i]);
    if (!problem_.empty()) return -1;
    const std::string_view keys[] = {textOf(country), textOf(language)};
    const Row* row = find(kCurrency, keys);
    if (row == nullptr) return -1;
    // The texts were held to the buffer sizes when the catalogue was read.
    for (std::size_t i = 0; i < 3; ++i) {
        writeBufferText(text(row->texts[i]), buffers[i], kCurrencySizes[i]);
    }
    return row->result;
}

std::int32_t PriceCatalogue::productPrices(const char* country, const char* pb, const char* type,
                                           const char* model, const char* hwmaLevel,
                                           const char* wsuLevel, char* hwmaPrice,
                                           std::int32_t hwmaSize, char* wsuPrice,
                                           std::int32_t wsuSize, char* error,
                                           std::int32_t errorSize) const {
    clearBufferText(hwmaPrice, hwmaSize);
    clearBufferText(wsuPrice, wsuSize);
    clearBufferText(error, errorSize);
    if (!problem_.empty()) return failWith(problem_, error, errorSize);
    const std::string_view keys[] = {textOf(country), textOf(pb),        textOf(type),
                                     textOf(model),   textOf(hwmaLevel), textOf(wsuLevel)};
    const Row* row = find(kProduct, keys);
    if (row == nullptr) return 0;
    const Output outputs[] = {{text(row->texts[0]), hwmaPrice, hwmaSize, "the HWMA price"},
                              {text(row->texts[1]), wsuPrice, wsuSize, "the WSU price"}};
    return deliver(row->result, fileName_, row->line, outputs, text(row->texts[2]), error,
                   errorSize);
}

std::int32_t PriceCatalogue::featurePrices(const char* country, const char* pb, const char* type,
                                           const char* model, const char* featureList,
                                           const char* level, char* prices, std::int32_t pricesSize,
                                           char* error, std::int32_t errorSize) const {
    clearBufferText(prices, pricesSize);
    clearBufferText(error, errorSize);
    if (!problem_.empty()) return failWith(problem_, error, errorSize);
    std::string_view keys[] = {textOf(country), textOf(pb),          textOf(type),
                               textOf(model),   textOf(featureList), textOf(level)};
    if (const Row* whole = find(kFeatureList, keys)) {
        const Output outputs[] = {
            {text(whole->texts[0]), prices, pricesSize, "the feature prices"}};
        return deliver(whole->result, fileName_, whole->line, outputs, text(whole->texts[1]), error,
                       errorSize);
    }
    // The answer goes straight into the caller's buffer while it fits; its
    // length is counted on for the text of a failure.
    const std::size_t room =
        pricesSize > 0 && prices != nullptr ? static_cast<std::size_t>(pricesSize) - 1 : 0;
    const EntryPrices entries = writeEntryPrices(keys, prices, room);
    if (!fitsBuffer(std::string_view(), prices, pricesSize) || entries.length > room) {
        clearBufferText(prices, pricesSize);
        return failForRoom(fileName_, 0, "the feature prices", entries.length, pricesSize, error,
                           errorSize);
    }
    prices[entries.length] = '\0';
    const Row* failed = entries.failed;
    writeBufferText(failed != nullptr ? text(failed->texts[1]) : std::string_view(), error,
                    errorSize);
    return failed != nullptr ? failed->result
                             : static_cast<std::int32_t>(std::min<std::int64_t>(
                                   entries.sum, std::numeric_limits<std::int32_t>::max()));
}

PriceCatalogue::EntryPrices PriceCatalogue::writeEntryPrices(std::string_view* keys, char* prices,
                                                             std::size_t room) const {
    // The keys but the feature are the same for every entry: hashed once,
    // for each combination of exact keys that feature rows have (at most
    // one for each subset of the six keys).
    const std::vector<std::uint8_t>& masks = masks_[kFeature];
    std::array<KeyHash, std::size_t{1} << 6> fixedHashes;
    for (std::size_t m = 0; m < masks.size(); ++m) {
        fixedHashes[m] = KeyHash(kFeature, masks[m], keys, kShapes[kFeature].keys);
    }
    EntryPrices entries;
    const auto append = [&](std::string_view piece) {
        if (entries.length + piece.size() <= room && !piece.empty()) {
            std::memcpy(prices + entries.length, piece.data(), piece.size());
        }
        entries.length += piece.size();
    };
    for (std::string_view rest = keys[4]; !rest.empty();) {
        const std::size_t bang = rest.find('!');
        keys[4] = rest.substr(0, bang);
        rest.remove_prefix(bang == std::string_view::npos ? rest.size() : bang + 1);
        const Row* entry = nullptr;
        for (std::size_t m = 0; m < masks.size() && entry == nullptr; ++m) {
            entry = findHashed(kFeature, masks[m], fixedHashes[m].finish(keys[4]), keys);
        }
        if (entry != nullptr) {
            append(text(entry->texts[0]));
            if (entry->result >= 0) {
                entries.sum += entry->result;
            } else if (entries.failed == nullptr) {
                entries.failed = entry;
            }
        }
        append("!");
    }
    return entries;
}

}  // namespace rovezizi::xqr
