// The price report as one JSON object (docs/report.schema.json), written
// straight from the model as it is read: the parts go into one buffer, kept
// from system to system and handed on in large blocks.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ProductFacts.h"
#include "QuoteAdapter.h"
#include "ReportText.h"
#include "ReportWriters.h"
#include "model/HwmaSystem.h"

namespace rovezizi {
namespace {

// The JSON as it is made: bytes written in place at the end of a buffer
// that grows as it must and keeps its room when emptied.
class JsonBuffer {
public:
    // The end of the bytes, with room for `bytes` more.
    char* room(std::size_t bytes) {
        // The free room is compared by subtraction, which cannot wrap because used_ never exceeds
        // the buffer's size. Growth at least doubles the buffer, so many small appends stay cheap:
        // with 100 bytes of which 90 are used, asking for 50 gives 200, and asking for 500 gives
        // 590.
        if (bytes > buffer_.size() - used_)
            buffer_.resize(std::max(2 * buffer_.size(), used_ + bytes));
        // The pointer holds only until the next call of room, since a resize may move the bytes.
        return buffer_.data() + used_;
    }
    // Takes the bytes written at room() up to `end`.
    void grewTo(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }

    void append(std::string_view text) {
        // The text must not lie in this buffer, because room may move the bytes before they are
        // copied.
        std::memcpy(room(text.size()), text.data(), text.size());
        used_ += text.size();
    }
    void append(char c) {
        *room(1) = c;
        ++used_;
    }

    std::size_t size() const { return used_; }
    const char* data() const { return buffer_.data(); }
    // Only the count goes back to zero; the string keeps its size, so the next system is written
    // without growing it again.
    void clear() { used_ = 0; }

private:
    std::string buffer_;
    // Bytes of buffer_ that hold JSON; the rest of the string is room whose content means nothing.
    std::size_t used_ = 0;
};

// Appends the JSON of the report's values to a buffer.
class JsonText {
public:
    // Keeps only a reference to the buffer, so each report method can make its own and they all
    // append to the same text. The methods return the object itself to allow chains; raw writes
    // its text unescaped, so it is meant for JSON syntax.
    explicit JsonText(JsonBuffer& out) : out_(out) {}

    JsonText& raw(std::string_view text) {
        out_.append(text);
        return *this;
    }
    JsonText& text(std::string_view bytes) {
        // Asks for the most bytes the string may need, lets writeJsonString write in place, and
        // then counts only what was really written.
        out_.grewTo(writeJsonString(out_.room(jsonStringMost(bytes.size())), bytes));
        return *this;
    }
    // An empty text stands for a value that is absent, and becomes null instead of an empty
    // string.
    JsonText& textOrNull(std::string_view bytes) {
        return bytes.empty() ? raw("null") : text(bytes);
    }
    JsonText& number(long long value) {
        char* const at = out_.room(kNumberMost);
        // The longest value, the lowest long long, takes 20 characters, so the conversion always
        // fits and its error code needs no look. No closing zero byte is written.
        out_.grewTo(std::to_chars(at, at + kNumberMost, value).ptr);
        return *this;
    }
    // `value` as a decimal string.
    JsonText& decimal(double value) {
        // Two bytes more than the number needs, for the quotes around it.
        char* at = out_.room(kDecimalTextMost + 2);
        *at++ = '"';
        at = writeDecimal(at, value);
        *at++ = '"';
        out_.grewTo(at);
        return *this;
    }
    JsonText& amount(const ReportAmount& value) {
        raw("{\"amount\":").decimal(value.value).raw(",\"quote\":");
        // Both branches give back this same object, so the closing brace follows whichever was
        // written.
        return (value.hasShown ? text(value.shown) : raw("null")).raw("}");
    }
    // A price text as stored, its yearly amount and its unit letter.
    JsonText& price(std::string_view stored, double yearly) {
        raw("{\"text\":").text(stored).raw(",\"yearly\":").decimal(yearly);
        const char unit = priceUnitOf(stored);
        // A price without a unit gets an empty string, so the key is present in either case.
        if (unit == 0) return raw(",\"unit\":\"\"}");
        raw(",\"unit\":\"");
        // The unit goes in unescaped between the quotes.
        out_.append(unit);
        return raw("\"}");
    }
    // The comma is written before every element but the first, so no comma is left at the end;
    // without lines the result is "[]".
    JsonText& writtenLines(const std::vector<WrittenLine>& lines) {
        raw("[");
        for (std::size_t i = 0; i < lines.size(); ++i) {
            raw(i == 0 ? "{\"line\":" : ",{\"line\":")
                .number(static_cast<long long>(lines[i].number));
            raw(",\"text\":").text(lines[i].text).raw("}");
        }
        return raw("]");
    }

    JsonText& product(const HwmaProduct& item) {
        // Worked out once and used both for maintenanceYears and for every feature total, so the
        // figures of a product rest on the same number of years.
        const std::int64_t years = maintenanceYearsOf(item);
        raw("{\"name\":").text(item.name());
        raw(",\"warranty\":").number(item.warranty);
        raw(",\"duration\":").number(item.duration);
        raw(",\"maintenanceYears\":").number(years);
        raw(",\"offering\":").text(item.hwmaFeature);
        raw(",\"desiredHwma\":").text(item.desiredHwma);
        raw(",\"desiredWsu\":").text(item.desiredWsu);
        raw(",\"hwma\":").price(item.hwma, yearlyPriceOf(item.hwma));
        raw(",\"wsu\":").price(item.wsu, yearlyPriceOf(item.wsu));
        raw(",\"hwmaTotal\":").decimal(item.hwmaTotal());
        raw(",\"wsuTotal\":").decimal(item.wsuTotal());
        raw(",\"features\":[");
        bool first = true;
        for (const HwmaFeature& feature : item.features()) {
            raw(first ? "\n      {\"name\":" : ",\n      {\"name\":").text(feature.name());
            first = false;
            raw(",\"quantity\":").number(feature.qty());
            raw(",\"hwma\":").price(feature.hwma(), feature.hwmaValue());
            raw(",\"total\":").decimal(featureTotalOf(feature, years)).raw("}");
        }
        return raw("]}");
    }

private:
    // Room for the digits of any long long and its sign.
    static constexpr std::size_t kNumberMost = 24;

    JsonBuffer& out_;
};

// Builds one JSON object over three kinds of call: begin opens the object and the systems array,
// each system call adds an element, and end closes both. What is still in the buffer reaches the
// stream only in end, so a report without that call is incomplete.
class JsonReport : public ReportSink {
public:
    explicit JsonReport(std::ostream& out) : out_(out) {}

    void begin(const ReportOrder& order) override {
        JsonText json(buffer_);
        json.raw("{\"schema\":1,\n\"computedBy\":").text(order.computedBy);
        json.raw(",\n\"jobLibrary\":").textOrNull(order.jobLibrary);
        json.raw(",\n\"order\":{\"pricedFile\":").text(order.pricedFile);
        json.raw(",\"quoteFile\":").textOrNull(order.quoteFile);
        json.raw(",\"country\":").text(order.country);
        json.raw(",\"pbCode\":").text(order.pbCode);
        json.raw(",\"language\":").text(order.language);
        json.raw(",\"currency\":{\"symbol\":").text(order.currency);
        json.raw(",\"decimal\":").text(order.decimal);
        // The brace closes the currency object; the order object stays open for quoteNotation.
        json.raw(",\"thousand\":").text(order.thousand).raw("},\"quoteNotation\":");
        if (order.quoteFile.empty()) {
            json.raw("null");
        } else {
            json.raw("{\"decimal\":").text(order.quoteDecimal);
            json.raw(",\"thousand\":").text(order.quoteThousand).raw("}");
        }
        // Closes the order object and opens the array that the system calls fill.
        json.raw("},\n\"systems\":[");
    }

    void system(const ReportSystem& system) override {
        JsonText json(buffer_);
        // The comma belongs to the element that follows, because it is not known here whether
        // another system will come.
        json.raw(first_ ? "\n{\"number\":" : ",\n{\"number\":").number(system.number);
        first_ = false;
        json.raw(",\"name\":").text(system.name);
        json.raw(",\"description\":").text(system.description);
        json.raw(",\"group\":{\"text\":").textOrNull(system.groupText);
        json.raw(",\"quantity\":").number(system.quantity).raw("}");
        json.raw(",\"outcome\":").text(system.outcome);
        json.raw(",\"hwma\":").amount(system.hwma);
        json.raw(",\"wsu\":").amount(system.wsu);
        json.raw(",\"unit\":").amount(system.unit);
        json.raw(",\"extended\":").amount(system.extended);
        json.raw(",\"quote\":");
        // Whether the unit total has a shown text decides for the whole quote object: it is
        // written in full or as null.
        if (system.unit.hasShown) {
            json.raw("{\"inQuote\":").raw(system.inQuote ? "true" : "false");
            json.raw(",\"featureLine\":").textOrNull(system.featureShows);
            json.raw(",\"summary\":").textOrNull(system.summaryShows).raw("}");
        } else {
            json.raw("null");
        }
        json.raw(",\"products\":[");
        bool firstProduct = true;
        // The products are read from the model by reference and written at once, without a copy
        // for the report.
        for (const HwmaProduct& product : system.model->products()) {
            json.raw(firstProduct ? "\n    " : ",\n    ").product(product);
            firstProduct = false;
        }
        json.raw("],\"exceptions\":[");
        for (std::size_t i = 0; i < system.exceptions.size(); ++i) {
            const ReportException& item = system.exceptions[i];
            json.raw(i == 0 ? "\n    {\"kind\":" : ",\n    {\"kind\":").text(item.kind);
            json.raw(",\"name\":").text(item.name);
            json.raw(",\"price\":").text(item.price);
            json.raw(",\"code\":").text(item.code);
            json.raw(",\"meaning\":").text(item.meaning);
            json.raw(",\"effect\":").text(item.effect).raw("}");
        }
        json.raw("],\"writtenLines\":").writtenLines(system.written).raw("}");
        // Checked only between systems, so the buffer can pass the block size by the length of the
        // last system. Small systems gather until 262144 bytes are reached.
        if (buffer_.size() >= kBlock) put();
    }

    void end(const ReportSummary& summary) override {
        JsonText json(buffer_);
        // The first bracket ends the systems array, which is also right when no system was
        // written.
        json.raw("],\n\"summary\":{\"systems\":").number(static_cast<long long>(summary.systems));
        json.raw(",\"hwma\":").amount(summary.hwma);
        json.raw(",\"wsu\":").amount(summary.wsu);
        json.raw(",\"extended\":").amount(summary.extended);
        json.raw(",\"overallSummary\":").textOrNull(summary.summaryShows);
        json.raw(",\"systemsCounted\":").number(summary.systemsCounted);
        json.raw(",\"quoteError\":").textOrNull(summary.quoteError);
        // The two braces close the summary and the whole object.
        json.raw(",\"writtenLines\":").writtenLines(summary.written).raw("}}\n");
        // Hands on the rest, however little it is.
        put();
    }

private:
    // The buffer is handed on once it holds this much.
    static constexpr std::size_t kBlock = std::size_t{1} << 18;

    // Writes out what the buffer holds and empties it, keeping its room.
    void put() {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }

    // Held by reference: the stream must still exist when the last block is written.
    std::ostream& out_;
    JsonBuffer buffer_;
    // True until the first system is written; it spans calls, unlike the flags for products and
    // features.
    bool first_ = true;
};

}  // namespace

std::unique_ptr<ReportSink> jsonReportWriter(std::ostream& out) {
    return std::make_unique<JsonReport>(out);
}

}  // namespace rovezizi
