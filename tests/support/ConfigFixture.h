#ifndef ROVEZIZI_TESTS_SUPPORT_CONFIGFIXTURE_H
#define ROVEZIZI_TESTS_SUPPORT_CONFIGFIXTURE_H

#include <string>
#include <utility>
#include <vector>

namespace rovezizi::test {

// Lines of a configuration report file for test fixtures, laid out column by
// column independently of the record layer under test.

// A line of `length` blanks with `type` in columns 0-1.
std::string blankLine(const char* type, std::size_t length);

// Writes `text` into `line` from column `column` on (growing it as needed).
std::string& put(std::string& line, std::size_t column, const std::string& text);

std::string headerLine(const std::string& country, const std::string& pb = "PB4410",
                       const std::string& language = "DE");
std::string sectionLine(char kind);
std::string classificationLine();
std::string systemLine(const std::string& description, const std::string& machineType,
                       const std::string& model);
std::string productLine(const std::string& machineType, const std::string& model,
                        const std::vector<std::pair<std::string, unsigned>>& features,
                        const char* type = "08");
std::string type95Line(char column61);
std::string textLine(const std::string& tag, const std::string& content);
std::string type99Line();

// The lines joined, each followed by a line feed.
std::string fileOf(const std::vector<std::string>& lines);

}  // namespace rovezizi::test

#endif
