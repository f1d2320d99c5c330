#ifndef ROVEZIZI_CLI_REPORT_REPORTWRITERS_H
#define ROVEZIZI_CLI_REPORT_REPORTWRITERS_H

#include <memory>
#include <ostream>
#include <string>

#include "ReportBuilder.h"

namespace rovezizi {

// The forms a price report is written in.
enum class ReportFormat { text, json, html };

// The format named `name` ("text", "json", "html"); false for any other.
bool reportFormatNamed(const std::string& name, ReportFormat& format);

// A sink that writes the report in `format` to `out` as it comes: aligned
// tables for a terminal (text); one JSON object with "schema": 1, its keys
// in a fixed order, amounts as decimal strings, valid UTF-8 (json); one
// self-contained HTML page with a table per system and a bar chart of each
// system's share of the order's totals (html).
std::unique_ptr<ReportSink> reportWriter(ReportFormat format, std::ostream& out);

// The three writers, for reportWriter.
std::unique_ptr<ReportSink> textReportWriter(std::ostream& out);
std::unique_ptr<ReportSink> jsonReportWriter(std::ostream& out);
std::unique_ptr<ReportSink> htmlReportWriter(std::ostream& out);

}  // namespace rovezizi

#endif
