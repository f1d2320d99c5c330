/*
 * Builds report lines as plain strings, column by column, counting from 0. Most builders start
 * from a full-width blankLine and overwrite fields through put; productLine then appends a
 * variable number of entries, while textLine formats a head that carries the line's own length.
 * The lines hold no line feed until fileOf joins them.
 */
#include "ConfigFixture.h"

#include <algorithm>
#include <cstdio>

namespace rovezizi::test {

std::string blankLine(const char* type, std::size_t length) {
    std::string line(length, ' ');
    line.replace(0, 2, type);
    return line;
}

std::string& put(std::string& line, std::size_t column, const std::string& text) {
    // Padding first keeps replace from throwing when the column lies past the end; text that fits
    // leaves the line's length unchanged.
    if (line.size() < column + text.size()) line.resize(column + text.size(), ' ');
    line.replace(column, text.size(), text);
    return line;
}

std::string headerLine(const std::string& country, const std::string& pb,
                       const std::string& language) {
    std::string line = blankLine("00", 311);
    put(line, 12, pb);
    put(line, 41, "Order for maintenance pricing");
    put(line, 140, country);
    put(line, 142, language);
    return line;
}

std::string sectionLine(char kind) {
    std::string line = blankLine("01", 85);
    line[2] = kind;
    return put(line, 3, "Hardware");
}

std::string classificationLine() {
    std::string line = blankLine("03", 25);
    return put(line, 2, "0Unclassified");
}

std::string systemLine(const std::string& description, const std::string& machineType,
                       const std::string& model) {
    std::string line = blankLine("07", 85);
    put(line, 5, description);
    put(line, 53, machineType);
    // Right-aligns the model in columns 57 to 59, so "5" gets two blanks before it; min keeps the
    // unsigned subtraction from wrapping for models over three characters.
    return put(line, 57, std::string(3 - std::min<std::size_t>(3, model.size()), ' ') + model);
}

std::string productLine(const std::string& machineType, const std::string& model,
                        const std::vector<std::pair<std::string, unsigned>>& features,
                        const char* type) {
    std::string line = blankLine(type, 15);
    put(line, 2, machineType);
    put(line, 7, model);
    put(line, 10, "    1");
    for (const auto& [code, quantity] : features) {
        // Room for 12 characters and the terminator: code in 7 columns, quantity right-aligned in
        // 5. Longer entries are cut.
        char entry[13];
        std::snprintf(entry, sizeof entry, "%-7s%5u", code.c_str(), quantity);
        line += entry;
    }
    return line;
}

std::string type95Line(char column61) {
    std::string line = blankLine("95", 186);
    line[61] = column61;
    return line;
}

std::string textLine(const std::string& tag, const std::string& content) {
    char head[13];
    // The length field counts the 12-character head too: five characters of content give 0017.
    std::snprintf(head, sizeof head, "06%04u001%-3s", static_cast<unsigned>(12 + content.size()),
                  tag.c_str());
    return std::string(head) + content;
}

std::string type99Line() {
    return "99        42";
}

std::string fileOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace rovezizi::test
