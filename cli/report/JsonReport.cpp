// The price report as one JSON object (docs/report.schema.json).
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "ReportText.h"
#include "ReportWriters.h"

namespace rovezizi {
namespace {

std::string text(const std::string& bytes) {
    return jsonString(utf8Text(bytes));
}

std::string textOrNull(const std::string& bytes) {
    return bytes.empty() ? std::string("null") : text(bytes);
}

std::string decimal(double value) {
    return "\"" + decimalText(value) + "\"";
}

std::string amount(const ReportAmount& value) {
    return "{\"amount\":" + decimal(value.value) +
           ",\"quote\":" + (value.hasShown ? text(value.shown) : std::string("null")) + "}";
}

std::string price(const ReportPrice& value) {
    return "{\"text\":" + text(value.text) + ",\"yearly\":" + decimal(value.yearly) +
           ",\"unit\":" + text(value.unit) + "}";
}

std::string writtenLines(const std::vector<WrittenLine>& lines) {
    std::string out = "[";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != 0) out += ",";
        out += "{\"line\":" + std::to_string(lines[i].number) + ",\"text\":" + text(lines[i].text) +
               "}";
    }
    return out + "]";
}

std::string product(const ReportProduct& item) {
    std::string out =
        "{\"name\":" + text(item.name) + ",\"warranty\":" + std::to_string(item.warranty) +
        ",\"duration\":" + std::to_string(item.duration) +
        ",\"maintenanceYears\":" + std::to_string(item.maintenanceYears) +
        ",\"offering\":" + text(item.offering) + ",\"desiredHwma\":" + text(item.desiredHwma) +
        ",\"desiredWsu\":" + text(item.desiredWsu) + ",\"hwma\":" + price(item.hwma) +
        ",\"wsu\":" + price(item.wsu) + ",\"hwmaTotal\":" + decimal(item.hwmaTotal) +
        ",\"wsuTotal\":" + decimal(item.wsuTotal) + ",\"features\":[";
    for (std::size_t i = 0; i < item.features.size(); ++i) {
        const ReportFeature& feature = item.features[i];
        if (i != 0) out += ",";
        out += "\n      {\"name\":" + text(feature.name) +
               ",\"quantity\":" + std::to_string(feature.quantity) +
               ",\"hwma\":" + price(feature.hwma) + ",\"total\":" + decimal(feature.total) + "}";
    }
    return out + "]}";
}

class JsonReport : public ReportSink {
public:
    explicit JsonReport(std::ostream& out) : out_(out) {}

    void begin(const ReportOrder& order) override {
        std::string quoteNotation = "null";
        if (!order.quoteFile.empty()) {
            quoteNotation = "{\"decimal\":" + text(order.quoteDecimal) +
                            ",\"thousand\":" + text(order.quoteThousand) + "}";
        }
        out_ << "{\"schema\":1,\n\"computedBy\":" << text(order.computedBy)
             << ",\n\"jobLibrary\":" << textOrNull(order.jobLibrary)
             << ",\n\"order\":{\"pricedFile\":" << text(order.pricedFile)
             << ",\"quoteFile\":" << textOrNull(order.quoteFile)
             << ",\"country\":" << text(order.country) << ",\"pbCode\":" << text(order.pbCode)
             << ",\"language\":" << text(order.language)
             << ",\"currency\":{\"symbol\":" << text(order.currency)
             << ",\"decimal\":" << text(order.decimal) << ",\"thousand\":" << text(order.thousand)
             << "},\"quoteNotation\":" << quoteNotation << "},\n\"systems\":[";
    }

    void system(const ReportSystem& system) override {
        std::string out = first_ ? "\n" : ",\n";
        first_ = false;
        out += "{\"number\":" + std::to_string(system.number) + ",\"name\":" + text(system.name) +
               ",\"description\":" + text(system.description) +
               ",\"group\":{\"text\":" + textOrNull(system.groupText) +
               ",\"quantity\":" + std::to_string(system.quantity) + "}" +
               ",\"outcome\":" + text(system.outcome) + ",\"hwma\":" + amount(system.hwma) +
               ",\"wsu\":" + amount(system.wsu) + ",\"unit\":" + amount(system.unit) +
               ",\"extended\":" + amount(system.extended) + ",\"quote\":";
        if (system.unit.hasShown) {
            out += "{\"inQuote\":" + std::string(system.inQuote ? "true" : "false") +
                   ",\"featureLine\":" + textOrNull(system.featureShows) +
                   ",\"summary\":" + textOrNull(system.summaryShows) + "}";
        } else {
            out += "null";
        }
        out += ",\"products\":[";
        for (std::size_t i = 0; i < system.products.size(); ++i) {
            out += i == 0 ? "\n    " : ",\n    ";
            out += product(system.products[i]);
        }
        out += "],\"exceptions\":[";
        for (std::size_t i = 0; i < system.exceptions.size(); ++i) {
            const ReportException& item = system.exceptions[i];
            out += i == 0 ? "\n    " : ",\n    ";
            out += "{\"kind\":" + text(item.kind) + ",\"name\":" + text(item.name) +
                   ",\"price\":" + text(item.price) + ",\"code\":" + text(item.code) +
                   ",\"meaning\":" + text(item.meaning) + ",\"effect\":" + text(item.effect) + "}";
        }
        out += "],\"writtenLines\":" + writtenLines(system.written) + "}";
        out_ << out;
    }

    void end(const ReportSummary& summary) override {
        out_ << "],\n\"summary\":{\"systems\":" << summary.systems
             << ",\"hwma\":" << amount(summary.hwma) << ",\"wsu\":" << amount(summary.wsu)
             << ",\"extended\":" << amount(summary.extended)
             << ",\"overallSummary\":" << textOrNull(summary.summaryShows)
             << ",\"systemsCounted\":" << summary.systemsCounted
             << ",\"quoteError\":" << textOrNull(summary.quoteError)
             << ",\"writtenLines\":" << writtenLines(summary.written) << "}}\n";
    }

private:
    std::ostream& out_;
    bool first_ = true;
};

}  // namespace

std::unique_ptr<ReportSink> jsonReportWriter(std::ostream& out) {
    return std::make_unique<JsonReport>(out);
}

}  // namespace rovezizi
