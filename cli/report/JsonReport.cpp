// The price report as one JSON object (docs/report.schema.json). Each part
// is built in one buffer, reused from system to system, and written out
// whole.
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ReportText.h"
#include "ReportWriters.h"

namespace rovezizi {
namespace {

// Appends the JSON of the report's values to a buffer.
class JsonText {
public:
    explicit JsonText(std::string& out) : out_(out) {}

    JsonText& raw(std::string_view text) {
        out_ += text;
        return *this;
    }
    JsonText& text(std::string_view bytes) {
        appendJsonString(out_, bytes);
        return *this;
    }
    JsonText& textOrNull(std::string_view bytes) {
        return bytes.empty() ? raw("null") : text(bytes);
    }
    JsonText& number(long long value) {
        out_ += std::to_string(value);
        return *this;
    }
    JsonText& decimal(double value) {
        out_ += '"';
        appendDecimal(out_, value);
        out_ += '"';
        return *this;
    }
    JsonText& amount(const ReportAmount& value) {
        raw("{\"amount\":").decimal(value.value).raw(",\"quote\":");
        return (value.hasShown ? text(value.shown) : raw("null")).raw("}");
    }
    JsonText& price(const ReportPrice& value) {
        return raw("{\"text\":")
            .text(value.text)
            .raw(",\"yearly\":")
            .decimal(value.yearly)
            .raw(",\"unit\":")
            .text(value.unit)
            .raw("}");
    }
    JsonText& writtenLines(const std::vector<WrittenLine>& lines) {
        raw("[");
        for (std::size_t i = 0; i < lines.size(); ++i) {
            raw(i == 0 ? "{\"line\":" : ",{\"line\":")
                .number(static_cast<long long>(lines[i].number));
            raw(",\"text\":").text(lines[i].text).raw("}");
        }
        return raw("]");
    }

    JsonText& product(const ReportProduct& item) {
        raw("{\"name\":").text(item.name);
        raw(",\"warranty\":").number(item.warranty);
        raw(",\"duration\":").number(item.duration);
        raw(",\"maintenanceYears\":").number(item.maintenanceYears);
        raw(",\"offering\":").text(item.offering);
        raw(",\"desiredHwma\":").text(item.desiredHwma);
        raw(",\"desiredWsu\":").text(item.desiredWsu);
        raw(",\"hwma\":").price(item.hwma);
        raw(",\"wsu\":").price(item.wsu);
        raw(",\"hwmaTotal\":").decimal(item.hwmaTotal);
        raw(",\"wsuTotal\":").decimal(item.wsuTotal);
        raw(",\"features\":[");
        for (std::size_t i = 0; i < item.features.size(); ++i) {
            const ReportFeature& feature = item.features[i];
            raw(i == 0 ? "\n      {\"name\":" : ",\n      {\"name\":").text(feature.name);
            raw(",\"quantity\":").number(feature.quantity);
            raw(",\"hwma\":").price(feature.hwma);
            raw(",\"total\":").decimal(feature.total).raw("}");
        }
        return raw("]}");
    }

private:
    std::string& out_;
};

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
        json.raw(",\"thousand\":").text(order.thousand).raw("},\"quoteNotation\":");
        if (order.quoteFile.empty()) {
            json.raw("null");
        } else {
            json.raw("{\"decimal\":").text(order.quoteDecimal);
            json.raw(",\"thousand\":").text(order.quoteThousand).raw("}");
        }
        json.raw("},\n\"systems\":[");
        put();
    }

    void system(const ReportSystem& system) override {
        JsonText json(buffer_);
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
        if (system.unit.hasShown) {
            json.raw("{\"inQuote\":").raw(system.inQuote ? "true" : "false");
            json.raw(",\"featureLine\":").textOrNull(system.featureShows);
            json.raw(",\"summary\":").textOrNull(system.summaryShows).raw("}");
        } else {
            json.raw("null");
        }
        json.raw(",\"products\":[");
        for (std::size_t i = 0; i < system.products.size(); ++i) {
            json.raw(i == 0 ? "\n    " : ",\n    ").product(system.products[i]);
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
        put();
    }

    void end(const ReportSummary& summary) override {
        JsonText json(buffer_);
        json.raw("],\n\"summary\":{\"systems\":").number(static_cast<long long>(summary.systems));
        json.raw(",\"hwma\":").amount(summary.hwma);
        json.raw(",\"wsu\":").amount(summary.wsu);
        json.raw(",\"extended\":").amount(summary.extended);
        json.raw(",\"overallSummary\":").textOrNull(summary.summaryShows);
        json.raw(",\"systemsCounted\":").number(summary.systemsCounted);
        json.raw(",\"quoteError\":").textOrNull(summary.quoteError);
        json.raw(",\"writtenLines\":").writtenLines(summary.written).raw("}}\n");
        put();
    }

private:
    // Writes out what the buffer holds and empties it, keeping its room.
    void put() {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }

    std::ostream& out_;
    std::string buffer_;
    bool first_ = true;
};

}  // namespace

std::unique_ptr<ReportSink> jsonReportWriter(std::ostream& out) {
    return std::make_unique<JsonReport>(out);
}

}  // namespace rovezizi
