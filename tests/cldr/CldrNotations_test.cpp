// The quote update on quotes whose amounts are printed in every currency
// notation of CLDR, as scripts/cldr-quote-cases writes them from the
// machine's CLDR data: every amount the job writes must come out byte for
// byte as the locale writes it, in the columns of the printed ones, and
// nothing else of the quote may change. The only refusals allowed are the
// quotes that stay open to two readings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "TestSupport.h"
#include "UpdateJobRun.h"

namespace rovezizi {
namespace {

using namespace test;

struct Case {
    std::string name;
    std::string thousand;
    std::string decimal;
    std::string country;
    std::vector<std::string> input;
    std::vector<std::string> output;
};

std::string unhexed(const std::string& hex) {
    std::string bytes;
    if (hex == "-") return bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

std::vector<Case> readCases(const std::string& path) {
    std::vector<Case> cases;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "case") {
            cases.emplace_back();
            cases.back().name = line.substr(5);
        } else if (kind == "record") {
            std::string thousand;
            std::string decimal;
            std::string country;
            words >> thousand >> decimal >> country;
            cases.back().thousand = unhexed(thousand);
            cases.back().decimal = unhexed(decimal);
            cases.back().country = unhexed(country);
        } else if (kind == "in" || kind == "out") {
            std::string hex;
            words >> hex;
            (kind == "in" ? cases.back().input : cases.back().output).push_back(unhexed(hex));
        }
    }
    return cases;
}

// Two systems: the first with a unit total of 12345678.9 at quantity 3, the
// second with a credit of 3703.50 at quantity 1.
std::string pricedFile(const Case& c) {
    return fileOf(
        {headerLine(c.country), classificationLine(),
         textLine("EMA", "currency=X^thousend=" + c.thousand + "^decimal=" + c.decimal + "^"),
         systemLine("Server", "4711", "K2B"), textLine("REP", "GROUP002003ABC0013"),
         textLine("EMA", "product=4711-K2B;;5309-M14-0011;;L;1;3;HW3;WS1;6172839.45;0^"),
         systemLine("Storage", "4712", "K2B"),
         textLine("EMA", "product=4712-K2B;;5309-M14-0021;;L;1;3;HW3;WS1;-1851.75;0^")});
}

// The first line in which `got` differs from `want`, both shown.
std::string firstDifference(const std::string& got, const std::vector<std::string>& want) {
    std::istringstream lines(got);
    std::string line;
    for (std::string wanted : want) {
        if (!std::getline(lines, line)) return "output ends before '" + wanted + '\'';
        if (line != wanted) return "wrote '" + line + "' for '" + wanted.append("'");
    }
    return std::getline(lines, line) ? "output goes on with '" + line + "'" : "";
}

// The locale of a case: the first word of its name.
std::string localeOf(const Case& c) {
    return c.name.substr(0, c.name.find(' '));
}

// Where a case comes from: its second word names a code page ("cp1252") or
// the C library's forms ("glibc"); the others are CLDR's own.
std::string kindOf(const Case& c) {
    const std::size_t first = c.name.find(' ') + 1;
    const std::string second = c.name.substr(first, c.name.find(' ', first) - first);
    if (second == "glibc") return "glibc";
    return second.rfind("cp", 0) == 0 ? "code page" : "CLDR";
}

class CldrNotations : public TempFolderTest, public UpdateJobRun {};

TEST_F(CldrNotations, EveryNotationIsWrittenAsTheQuotePrintsIt) {
    const char* path = std::getenv("ROVEZIZI_CLDR_CASES");
    ASSERT_NE(path, nullptr) << "ROVEZIZI_CLDR_CASES names no case file";
    const std::vector<Case> cases = readCases(path);
    ASSERT_FALSE(cases.empty()) << path;

    std::map<std::string, std::set<std::string>> locales;  // kind: its locales
    std::map<std::string, std::size_t> runs;               // kind: its runs
    std::map<std::string, std::string> failed;             // locale: the first failure
    std::size_t refusals = 0;
    for (const Case& c : cases) {
        locales[kindOf(c)].insert(localeOf(c));
        ++runs[kindOf(c)];
        std::remove("out.txt");
        const int result = run(c.input, pricedFile(c));
        if (result == -1) ++refusals;
        if (result != 2 || output != fileOf(c.output)) {
            failed.emplace(localeOf(c), c.name + ": " + std::to_string(result) + " " + error +
                                            firstDifference(output, c.output));
        }
    }
    for (const auto& [kind, names] : locales) {
        std::cout << kind << ": " << names.size() << " locales, " << runs[kind] << " runs\n";
    }
    std::cout << refusals << " refusals, " << failed.size() << " locales failing\n";
    for (const auto& [locale, first] : failed) ADD_FAILURE() << first;
}

}  // namespace
}  // namespace rovezizi
