// The price report as one self-contained HTML page: no script, and no style
// or image from outside, so that it opens offline and can be mailed.
#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "ProductFacts.h"
#include "ReportText.h"
#include "ReportWriters.h"
#include "model/HwmaSystem.h"

namespace rovezizi {
namespace {

// The conversion to UTF-8 comes first, so that the escaping works on the encoding the page
// declares.
std::string html(const std::string& bytes) {
    return htmlText(utf8Text(bytes));
}

// Only the text is escaped. The attributes go into the tag as they stand and must bring their own
// leading blank, as in " class=\"num\"".
std::string cell(const std::string& text, const char* attributes = "") {
    return std::string("<td") + attributes + ">" + html(text) + "</td>";
}

// Gives one cell or two: the amount and, when the quote shows something for it, the quote's own
// text. The name is written unescaped into the data attributes, so it has to be a plain word such
// as "hwma".
std::string amountCells(const ReportAmount& amount, const std::string& name) {
    std::string out = "<td class=\"num\" data-total=\"" + name + "\">" +
                      html(decimalText(amount.value)) + "</td>";
    if (amount.hasShown)
        out += "<td class=\"num\" data-shown=\"" + name + "\">" + html(amount.shown) + "</td>";
    return out;
}

// The percentage `part` is of `whole`, as a CSS width.
std::string share(double part, double whole) {
    // A whole of zero gives 0.00% instead of a division by zero, and the clamp keeps a bar inside
    // its cell. A part of 25 in a whole of 200 gives "12.50%".
    const double percent = whole > 0.0 ? std::clamp(part / whole * 100.0, 0.0, 100.0) : 0.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", percent);
    return text;
}

// The class names here are the ones the methods below write, so both have to change together. The
// doubled backslash leaves a single one in the page, and the blank after the digits ends the CSS
// escape.
const char* const kStyle =
    "body{font-family:sans-serif;margin:1.5em;color:#222;background:#fff}"
    "table{border-collapse:collapse;margin:.5em 0 1em}"
    "th,td{border:1px solid #bbb;padding:.2em .5em;text-align:left;vertical-align:top}"
    "th{background:#e8eef4}td.num{text-align:right;font-variant-numeric:tabular-nums}"
    "tr.exception td{background:#fde8e8}tr.exception td:first-child::before{content:\"\\26A0 \"}"
    ".outcome-not-found{color:#a00;font-weight:bold}.outcome-zero{color:#666}"
    ".bar{height:.8em;display:block}.hwma{background:#2b6cb0}.wsu{background:#38a169}"
    ".chart td{min-width:20em}pre{margin:0}";

// Each system's part of the order's totals, for the chart at the end.
struct SystemShare {
    std::int32_t number;
    // Both amounts are already multiplied by the system's quantity.
    double hwma;
    double wsu;
};

// Writes the page straight to the stream as the calls arrive: begin once, system for each system,
// then end once, which closes the tags that begin opened. Two things are remembered between calls:
// whether there is a quote, and each system's share for the chart, which cannot be drawn before
// the last system is known.
class HtmlReport : public ReportSink {
public:
    explicit HtmlReport(std::ostream& out) : out_(out) {}

    void begin(const ReportOrder& order) override {
        out_ << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
             << "<title>Price report of " << html(order.pricedFile) << "</title><style>" << kStyle
             << "</style></head><body>\n<h1>Price report of " << html(order.pricedFile)
             << "</h1>\n<table class=\"order\">"
             << "<tr><th>quote</th>" << cell(order.quoteFile.empty() ? "none" : order.quoteFile)
             << "</tr><tr><th>country</th>" << cell(order.country) << "</tr><tr><th>PB code</th>"
             << cell(order.pbCode) << "</tr><tr><th>language</th>" << cell(order.language)
             << "</tr><tr><th>currency record</th>"
             << cell("symbol \"" + order.currency + "\", decimal \"" + order.decimal +
                     "\", thousands \"" + order.thousand + "\"")
             << "</tr>";
        // Without a quote file there is no notation to report, so the row is left out.
        if (!order.quoteFile.empty()) {
            out_ << "<tr><th>the quote writes</th>"
                 << cell("decimal \"" + order.quoteDecimal + "\", thousands \"" +
                         order.quoteThousand + "\"")
                 << "</tr>";
        }
        out_ << "<tr><th>computed by</th>" << cell(order.computedBy) << "</tr>";
        if (!order.jobLibrary.empty()) {
            out_ << "<tr><th>the job ran in</th>" << cell(order.jobLibrary) << "</tr>";
        }
        out_ << "</table>\n";
        // Decides for all later tables whether they get the "the quote shows" column. The amount
        // cells go by hasShown of each amount instead, so the two must agree for the columns to
        // line up.
        shown_ = !order.quoteFile.empty();
    }

    void system(const ReportSystem& system) override {
        // A unit HWMA of 100.00 at quantity 3 enters the chart as 300.00.
        shares_.push_back({system.number, system.hwma.value * system.quantity,
                           system.wsu.value * system.quantity});
        const std::string number = std::to_string(system.number);
        // A blank would split the class attribute into two classes. "not found" becomes
        // "not-found", which gives the class outcome-not-found of the style sheet; the visible
        // text keeps its blank.
        std::string outcomeClass = system.outcome;
        std::replace(outcomeClass.begin(), outcomeClass.end(), ' ', '-');
        out_ << "<section id=\"system-" << number << "\"><h2>System " << number << " "
             << html(system.name) << "</h2>\n<p>" << html(system.description)
             << " &middot; quantity " << system.quantity;
        if (!system.groupText.empty())
            out_ << " (group <code>" << html(system.groupText) << "</code>)";
        out_ << " &middot; <span class=\"outcome-" << outcomeClass << "\">" << html(system.outcome)
             << "</span></p>\n<table class=\"totals\" data-system=\"" << number
             << "\"><tr><th>total</th><th>amount</th>" << (shown_ ? "<th>the quote shows</th>" : "")
             << "</tr>"
             << "<tr><th>HWMA</th>" << amountCells(system.hwma, "hwma") << "</tr>"
             << "<tr><th>WSU</th>" << amountCells(system.wsu, "wsu") << "</tr>"
             << "<tr><th>unit total</th>" << amountCells(system.unit, "unit") << "</tr>"
             << "<tr><th>extended</th>" << amountCells(system.extended, "extended") << "</tr>";
        // These two rows have no amount of their own, so their middle cell stays empty. An empty
        // text means that the quote's line was left as it is.
        if (shown_) {
            out_ << "<tr><th>feature line</th><td></td>"
                 << cell(system.featureShows.empty() ? "unchanged" : system.featureShows)
                 << "</tr><tr><th>system summary</th><td></td>"
                 << cell(system.summaryShows.empty() ? "unchanged" : system.summaryShows)
                 << "</tr>";
        }
        out_ << "</table>\n";
        // The model pointer is used without a check, so every system passed in must carry one.
        // Tables that would have no rows are left out altogether.
        if (!system.model->products().empty()) writeProducts(system);
        if (!system.exceptions.empty()) writeExceptions(system);
        if (!system.written.empty()) writeLines(system.written);
        out_ << "</section>\n";
    }

    void end(const ReportSummary& summary) override {
        out_ << "<section id=\"order-summary\"><h2>Order</h2>\n<table class=\"totals\" "
                "data-system=\"order\"><tr><th>total</th><th>amount</th>"
             << (shown_ ? "<th>the quote shows</th>" : "") << "</tr>"
             << "<tr><th>HWMA</th>" << amountCells(summary.hwma, "hwma") << "</tr>"
             << "<tr><th>WSU</th>" << amountCells(summary.wsu, "wsu") << "</tr>"
             << "<tr><th>Extended HWMA</th>" << amountCells(summary.extended, "extended") << "</tr>"
             << "<tr><th>overall summary</th><td></td>" << cell(summary.summaryShows) << "</tr>"
             << "<tr><th>systems counted</th>" << cell(std::to_string(summary.systemsCounted))
             << "</tr>";
        // The error goes into the third column, below what the quote shows, with the empty cell
        // keeping it there.
        if (!summary.quoteError.empty()) {
            out_ << "<tr class=\"exception\"><th>the update fails</th><td></td>"
                 << cell(summary.quoteError) << "</tr>";
        }
        out_ << "</table>\n";
        if (!summary.written.empty()) writeLines(summary.written);
        // The chart comes last because its percentages need the totals over all systems.
        writeChart();
        out_ << "</section>\n</body></html>\n";
    }

private:
    // Every row has to fill the same eleven columns. A product leaves the quantity empty; a
    // feature leaves warranty, duration, offering, both WSU price columns and the WSU total empty.
    void writeProducts(const ReportSystem& system) {
        out_ << "<table class=\"products\"><tr><th>product / feature</th><th>qty</th>"
                "<th>warranty</th><th>duration</th><th>offering</th><th>HWMA price</th>"
                "<th>per year</th><th>WSU price</th><th>per year</th><th>HWMA total</th>"
                "<th>WSU total</th></tr>\n";
        for (const HwmaProduct& item : system.model->products()) {
            // Prices appear twice: as the stored text and as the yearly amount worked out from it.
            const ReportProduct product = describeProduct(item);
            out_ << "<tr>" << cell(product.name) << "<td></td>"
                 << cell(std::to_string(product.warranty), " class=\"num\"")
                 << cell(std::to_string(product.duration), " class=\"num\"")
                 << cell(product.offering) << cell(product.hwma.text)
                 << cell(decimalText(product.hwma.yearly), " class=\"num\"")
                 << cell(product.wsu.text)
                 << cell(decimalText(product.wsu.yearly), " class=\"num\"")
                 << cell(decimalText(product.hwmaTotal), " class=\"num\"")
                 << cell(decimalText(product.wsuTotal), " class=\"num\"") << "</tr>\n";
            for (const ReportFeature& feature : product.features) {
                // The three bytes are the UTF-8 form of an em space. It indents a feature below
                // its product, where a browser would drop a plain leading blank.
                out_ << "<tr>" << cell("\xE2\x80\x83" + feature.name)
                     << cell(std::to_string(feature.quantity), " class=\"num\"")
                     << "<td></td><td></td><td></td>" << cell(feature.hwma.text)
                     << cell(decimalText(feature.hwma.yearly), " class=\"num\"")
                     << "<td></td><td></td>" << cell(decimalText(feature.total), " class=\"num\"")
                     << "<td></td></tr>\n";
            }
        }
        out_ << "</table>\n";
    }

    // One row for each pricing exception. The row class gives the coloured background and the sign
    // before the first cell.
    void writeExceptions(const ReportSystem& system) {
        out_ << "<table class=\"exceptions\"><tr><th>pricing exception</th><th>name</th>"
                "<th>price</th><th>answer</th><th>what the quote shows</th></tr>\n";
        for (const ReportException& item : system.exceptions) {
            out_ << "<tr class=\"exception\">" << cell(item.kind) << cell(item.name)
                 << cell(item.price)
                 << cell((item.code.empty() ? std::string("none") : item.code) + " " + item.meaning)
                 << cell(item.effect) << "</tr>\n";
        }
        out_ << "</table>\n";
    }

    // Lists the lines written into the quote with their line numbers. The pre element keeps runs
    // of blanks, so text aligned with blanks in the quote stays aligned here.
    void writeLines(const std::vector<WrittenLine>& lines) {
        out_ << "<table class=\"written\"><tr><th>line</th><th>written into the quote</th></tr>\n";
        for (const WrittenLine& line : lines) {
            out_ << "<tr>" << cell(std::to_string(line.number), " class=\"num\"") << "<td><pre>"
                 << html(line.text) << "</pre></td></tr>\n";
        }
        out_ << "</table>\n";
    }

    // Goes through the shares twice, first for the totals and then for the bars. HWMA and WSU are
    // measured against separate totals: systems with 300 and 100 HWMA get bars of 75.00% and
    // 25.00%, whatever their WSU is. A total of zero gives bars of no width.
    void writeChart() {
        double hwma = 0.0;
        double wsu = 0.0;
        for (const SystemShare& each : shares_) {
            hwma += each.hwma;
            wsu += each.wsu;
        }
        out_ << "<h2>Each system's share of the order's HWMA and WSU</h2>\n"
                "<table class=\"chart\"><tr><th>system</th><th>HWMA</th><th>WSU</th></tr>\n";
        for (const SystemShare& each : shares_) {
            const std::string hwmaShare = share(each.hwma, hwma);
            const std::string wsuShare = share(each.wsu, wsu);
            // The bar is an empty element, so its title, shown on hovering, is the only place
            // where the percentage can be read.
            out_ << "<tr><td>" << each.number
                 << "</td><td><span class=\"bar hwma\" style=\"width:" << hwmaShare << "\" title=\""
                 << hwmaShare << "\"></span></td>"
                 << "<td><span class=\"bar wsu\" style=\"width:" << wsuShare << "\" title=\""
                 << wsuShare << "\"></span></td></tr>\n";
        }
        out_ << "</table>\n";
    }

    // Held by reference: the stream has to outlive the report.
    std::ostream& out_;
    bool shown_ = false;
    std::vector<SystemShare> shares_;
};

}  // namespace

// The caller owns the writer but keeps ownership of the stream.
std::unique_ptr<ReportSink> htmlReportWriter(std::ostream& out) {
    return std::make_unique<HtmlReport>(out);
}

}  // namespace rovezizi
