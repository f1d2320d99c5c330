// Files no configurator would write, handed to every job: a 10 MB line,
// zero bytes, CRLF line ends, bytes above 127, a binary file, an empty file,
// a file of only a header, 100,000 systems, a quote with 10,000 headings of
// one system. Each job either fails with a clear text or does its work
// without losing a byte of what it copies; none crashes or reads past a
// line.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "JobFileSet.h"

namespace rovezizi {
namespace {

using namespace test;

const std::size_t kLongLine = std::size_t{10} * 1024 * 1024;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Every line with a carriage return before its line feed.
std::string withCrlf(const std::string& text) {
    std::vector<std::string> lines = linesOf(text);
    for (std::string& line : lines) line += '\r';
    return joined(lines);
}

// A zero byte in the middle of every line that holds `word`.
std::string withZeroByte(const std::string& text, const std::string& word) {
    std::vector<std::string> lines = linesOf(text);
    for (std::string& line : lines) {
        const std::size_t at = line.find(word);
        if (at != std::string::npos) line.insert(at + word.size() / 2, 1, '\0');
    }
    return joined(lines);
}

// Bytes above 127 (Latin-1, UTF-8 and 0xFF) in place of `word`.
std::string withHighBytes(const std::string& text, const std::string& word) {
    std::string result = text;
    for (std::size_t at = result.find(word); at != std::string::npos;
         at = result.find(word, at + 1)) {
        result.replace(at, word.size(), "S\xe9rv\xc3\xa9r\xff");
    }
    return result;
}

// `line` inserted after line `after` (from 1).
std::string withLine(const std::string& text, std::size_t after, const std::string& line) {
    std::vector<std::string> lines = linesOf(text);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(after), line);
    return joined(lines);
}

std::string binaryFile() {
    std::string bytes;
    std::uint32_t x = 12345;
    for (int i = 0; i < 4096; ++i) {
        x = x * 1103515245u + 12345u;
        bytes += static_cast<char>(x >> 16);
    }
    return bytes;
}

// True when the lines of `copy` hold every line of `original` in order
// (the add job only inserts records and rewrites product texts).
bool keepsEveryLine(const std::string& original, const std::string& copy) {
    const std::vector<std::string> from = linesOf(original);
    const std::vector<std::string> to = linesOf(copy);
    std::size_t next = 0;
    for (const std::string& line : from) {
        if (line.find("EMAproduct=") != std::string::npos) continue;
        while (next < to.size() && to[next] != line) ++next;
        if (next == to.size()) return false;
        ++next;
    }
    return true;
}

struct Case {
    const char* what;
    std::string content;
    int result;         // of the job, -1 for a failure
    std::string error;  // of a failure
};

class HostileInput : public JobFilesTest {
protected:
    // Writes the good files, then `content` into `file`, and runs `job`.
    int runOn(Job job, const char* file, const std::string& content) {
        writeJobFiles();
        writeFile(file, content);
        std::remove("out.txt");
        return runJob(job, "out.txt", error);
    }
    std::string error;
};

const std::string kBadHeader = "File 'order.rpt' does not have the expected header!";

TEST_F(HostileInput, ConfigurationFiles) {
    const std::string good = order();
    const Case cases[] = {
        {"a 10 MB line", withLine(good, 3, textLine("EMA", "note=" + std::string(kLongLine, 'x'))),
         1},
        {"zero bytes", withZeroByte(good, "Server"), 1},
        {"CRLF line ends", withCrlf(good), 1},
        {"bytes above 127", withHighBytes(good, "Server"), 1},
        {"a binary file", binaryFile(), -1, kBadHeader},
        {"an empty file", "", 0},
        {"only a header", fileOf({headerLine("DE")}), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runOn(Job::add, "order.rpt", c.content), c.result) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_EQ(readFile("order.rpt"), c.content) << c.what;
        if (c.result >= 0) {
            // Both as the job reads and writes text (line ends of the system).
            EXPECT_TRUE(keepsEveryLine(readTextFile("order.rpt"), readTextFile("out.txt")))
                << c.what;
        }
        // An eligible order when it could be priced, else none.
        EXPECT_EQ(runOn(Job::check, "order.rpt", c.content), c.result) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

TEST_F(HostileInput, PricedConfigurationFiles) {
    const std::string good = priced();
    const std::string zeroTotal =
        "The HWMA total was calculated to be zero due to all maintenance prices of relevant items "
        "being either zero, 'Not Available' or 'Not Offered'.";
    const Case cases[] = {
        {"a 10 MB line", withLine(good, 3, textLine("EMA", "note=" + std::string(kLongLine, 'x'))),
         1},
        {"zero bytes", withZeroByte(good, "Server"), 1},
        {"CRLF line ends", withCrlf(good), 1},
        {"bytes above 127", withHighBytes(good, "Server"), 1},
        {"a binary file", binaryFile(), -1, "File 'priced.rpt' does not have the expected header!"},
        {"an empty file", "", -1, zeroTotal},
        {"only a header", fileOf({headerLine("DE")}), -1, zeroTotal},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runOn(Job::update, "priced.rpt", c.content), c.result) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_EQ(readFile("quote.txt"), quote()) << c.what;
        EXPECT_EQ(fileExists("out.txt"), c.result > 0) << c.what;
    }
}

TEST_F(HostileInput, TextQuotes) {
    const std::string good = quote();
    const std::string noPrices = "Unable to add prices to a file without any prices! ";
    const Case cases[] = {
        {"a 10 MB line", withLine(good, 1, std::string(kLongLine, 'x')), 1},
        {"zero bytes", withZeroByte(good, "Maintenance"), 1},
        {"CRLF line ends", withCrlf(good), 1},
        {"bytes above 127", withHighBytes(good, "Hardware"), 1},
        {"a binary file", binaryFile(), -1, noPrices},
        {"an empty file", "", -1, noPrices},
        {"only a heading", "Overall Summary\n", -1, noPrices},
    };
    for (Job job : {Job::update, Job::price}) {
        for (const Case& c : cases) {
            EXPECT_EQ(runOn(job, "quote.txt", c.content), c.result)
                << nameOf(job) << ", " << c.what;
            EXPECT_EQ(error, c.error) << nameOf(job) << ", " << c.what;
            EXPECT_EQ(readFile("quote.txt"), c.content) << nameOf(job) << ", " << c.what;
            if (c.result > 0) {
                // Every line of the quote is written, the priced ones changed.
                EXPECT_GE(linesOf(readFile("out.txt")).size(), linesOf(c.content).size())
                    << nameOf(job) << ", " << c.what;
            }
        }
    }
}

TEST_F(HostileInput, ManySystems) {
    writeFile("order.rpt", orderOfSystems(ROVEZIZI_MANY_SYSTEMS));
    std::string error;
    EXPECT_EQ(runJob(Job::check, nullptr, error), 0) << "more than one system";
    EXPECT_EQ(runJob(Job::add, "out.txt", error), ROVEZIZI_MANY_SYSTEMS) << error;
    std::size_t priced = 0;
    for (const std::string& line : linesOf(readFile("out.txt"))) {
        if (line.find("EMAproduct=4711-K2B") != std::string::npos &&
            line.find(";100.00;50.00^feature=F1;2;10.00^") != std::string::npos) {
            ++priced;
        }
    }
    EXPECT_EQ(priced, static_cast<std::size_t>(ROVEZIZI_MANY_SYSTEMS));
}

TEST_F(HostileInput, AQuoteWithTenThousandHeadingsOfOneSystem) {
    writeJobFiles();
    const std::string many = quoteWithHeadings(10000);
    writeFile("quote.txt", many);
    std::string error;
    EXPECT_EQ(runJob(Job::update, "out.txt", error), 1) << error;
    const std::vector<std::string> written = linesOf(readFile("out.txt"));
    EXPECT_GT(written.size(), linesOf(many).size());
    std::size_t priced = 0;
    for (const std::string& line : written) {
        if (line.find("0021") == 0 && line.find("OTC") != std::string::npos) ++priced;
    }
    EXPECT_EQ(priced, 1u);
}

}  // namespace
}  // namespace rovezizi
