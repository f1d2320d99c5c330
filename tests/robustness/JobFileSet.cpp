/*
 * Builds the sample order, priced order and quote in memory, line by line, and runs one export on
 * them by fixed relative names. The single-system files are the general builders called with a
 * count of 1, so the large inputs differ from the good ones only in repetition. SetUp scripts the
 * prices but writes no file; a test writes its files before it calls runJob.
 */
#include "JobFileSet.h"

#include "ConfigFixture.h"
#include "rovezizi.h"

namespace rovezizi::test {
namespace {

// The system, product and EMA lines must name the same machine, 4711 K2B; change them together.
std::vector<std::string> machine() {
    return {systemLine("Server", "4711", "K2B"), productLine("4711", "K2B", {{"F1", 2}}),
            type95Line('1'), textLine("EMA", "product=4711-K2B;CF;;;;;3;HW3;WS1;;^")};
}

std::vector<std::string> totals() {
    const std::string amount = "Purchase  Total                              1.234,56 EUR";
    return {"Service Section Totals",
            "  ____________________________________",
            amount,
            "  ____________________________________",
            "Net Charges",
            amount,
            "Overall System Order",
            "  ____________________________________",
            amount};
}

std::vector<std::string> detail() {
    return {"System 1 Hardware Configuration", "Initial Service",
            "0021     Maintenance service                       N/C"};
}

// `more` must not be `lines` itself, since a vector cannot insert its own range.
void append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

}  // namespace

void JobFilesTest::SetUp() {
    TempFolderTest::SetUp();
    // The separators must fit the scripted prices: with ',' as decimal sign, "100,00" comes out as
    // 100.00 in the priced order.
    script.setCurrency({1, "EUR", ".", ","});
    script.setDefaultProduct({1, "100,00", "50,00"});
    // Each feature price ends with '!', so this answer holds one price, enough for the one feature
    // of machine().
    script.setDefaultFeature({1, "10,00!"});
}

void JobFilesTest::writeJobFiles() {
    writeFile("order.rpt", order());
    writeFile("priced.rpt", priced());
    writeFile("quote.txt", quote());
}

std::string JobFilesTest::order() {
    return orderOfSystems(1);
}

// Zero systems still give the header, classification and closing type 99 line.
std::string JobFilesTest::orderOfSystems(unsigned systems) {
    std::vector<std::string> lines{headerLine("DE"), classificationLine()};
    for (unsigned i = 0; i < systems; ++i) append(lines, machine());
    lines.push_back(type99Line());
    return fileOf(lines);
}

std::string JobFilesTest::priced() {
    return fileOf({headerLine("DE"), classificationLine(),
                   textLine("EMA", "currency=EUR^thousend=.^decimal=,^"),
                   systemLine("Server", "4711", "K2B"),
                   textLine("EMA", "product=4711-K2B;;5309-M14-0021;;L;1;3;HW3;WS1;40;20^")});
}

std::string JobFilesTest::quote() {
    return quoteWithHeadings(1);
}

// The detail follows once, whatever the count, so one 0021 line can take a price. One heading
// gives 1 + 9 + 10 + 3 = 23 lines.
std::string JobFilesTest::quoteWithHeadings(unsigned headings) {
    std::vector<std::string> lines{"Overall Summary"};
    append(lines, totals());
    for (unsigned i = 0; i < headings; ++i) {
        lines.push_back("System 1 Price Summary");
        append(lines, totals());
    }
    append(lines, detail());
    return fileOf(lines);
}

int runJob(Job job, const char* output, std::string& error) {
    // Zeroed so that `error` ends up empty when the export writes no text; at most 511 characters
    // fit.
    char buffer[512] = {};
    int result = -1;
    switch (job) {
        case Job::add:
            result = addHWMA_Prices("order.rpt", output, buffer, sizeof buffer);
            break;
        case Job::check:
            // The check writes no output, so `output` is ignored here.
            result = containsHWMA_Data("order.rpt", buffer, sizeof buffer);
            break;
        case Job::update:
            result =
                updateWithHWMA_Prices2("quote.txt", "priced.rpt", output, buffer, sizeof buffer);
            break;
        case Job::price:
            result = updateWithHWMA_Prices("quote.txt", "order.rpt", output, buffer, sizeof buffer);
            break;
    }
    error = buffer;
    return result;
}

const char* nameOf(Job job) {
    switch (job) {
        case Job::add:
            return "add";
        case Job::check:
            return "check";
        case Job::update:
            return "update";
        case Job::price:
            return "price";
    }
    return "?";
}

}  // namespace rovezizi::test
