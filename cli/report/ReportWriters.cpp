/*
 * Maps a format name to its enum value and the enum value to the sink that writes that form.
 */
#include "ReportWriters.h"

namespace rovezizi {

bool reportFormatNamed(const std::string& name, ReportFormat& format) {
    if (name == "text") {
        format = ReportFormat::text;
    } else if (name == "json") {
        format = ReportFormat::json;
    } else if (name == "html") {
        format = ReportFormat::html;
    } else {
        // An unknown name leaves `format` as the caller set it.
        return false;
    }
    return true;
}

std::unique_ptr<ReportSink> reportWriter(ReportFormat format, std::ostream& out) {
    switch (format) {
        case ReportFormat::json:
            return jsonReportWriter(out);
        case ReportFormat::html:
            return htmlReportWriter(out);
        case ReportFormat::text:
            break;
    }
    // Text is handled after the switch, so every path returns a writer.
    return textReportWriter(out);
}

}  // namespace rovezizi
