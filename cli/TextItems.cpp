/*
 * Turns the text of a record into display lines by cutting it up in steps. describeTextItems cuts
 * at "^", describeItem cuts each item at its first "=", and namedFields cuts product and feature
 * values at ";". A REP text that starts with GROUP skips all this and gives one line with its
 * quantity.
 */
#include "TextItems.h"

#include <cstddef>
#include <cstdint>

#include "DisplayText.h"
#include "model/GroupQuantity.h"
#include "records/PemxToken.h"

namespace rovezizi {
namespace {

// The fields of a "product" value, in the order of the product text.
const char* const kProductFields[] = {
    "name",     "carried field", "service offering", "hierarchy",  "base maintenance", "warranty",
    "duration", "HWMA level",    "WSU level",        "HWMA price", "WSU price"};

// The fields of a "feature" value.
const char* const kFeatureFields[] = {"name", "quantity", "price"};

// The non-empty fields of a ";"-separated value under their names; fields
// past the named ones are numbered.
template <std::size_t N>
std::string namedFields(const std::string& value, const char* const (&names)[N]) {
    const PemxToken tokens(value, ";", "\"", "\"");
    std::string line;
    for (std::size_t i = 1; i <= tokens.count(); ++i) {
        // A skipped field still counts, so later ones keep their names: in 4711-K2B;CF;;;;;3 the 3
        // is field 7, the duration.
        if (tokens.token(i).empty()) continue;
        if (!line.empty()) line += ", ";
        // Tokens count from 1, the names from 0. A fourth field of a feature has no name and shows
        // as field 4.
        line += i <= N ? names[i - 1] : "field " + std::to_string(i);
        line += " " + quotedText(tokens.token(i));
    }
    return line.empty() ? "(no fields)" : line;
}

std::string describeItem(const std::string& item) {
    // Only the first "=" splits, so a=b=c has key a and value b=c.
    const std::size_t equals = item.find('=');
    if (equals == std::string::npos) return "text " + quotedText(item);
    const std::string key = item.substr(0, equals);
    const std::string value = item.substr(equals + 1);
    if (key == "product") return "product: " + namedFields(value, kProductFields);
    if (key == "feature") return "feature: " + namedFields(value, kFeatureFields);
    return key + " " + quotedText(value);
}

}  // namespace

std::vector<std::string> describeTextItems(const std::string& tag, const std::string& content) {
    std::vector<std::string> lines;
    // Content shorter than five characters simply does not match.
    if (tag == "REP" && content.compare(0, 5, "GROUP") == 0) {
        const std::uint32_t quantity = groupQuantity(content);
        lines.push_back(
            quantity == 0 ? std::string("group text without a usable quantity (reads 0)")
                          : "group text: quantity " + std::to_string(quantity) + " for its system");
        return lines;
    }
    const PemxToken items(content, "^", "\"", "\"");
    for (std::size_t i = 1; i <= items.count(); ++i) {
        if (!items.token(i).empty()) lines.push_back(describeItem(items.token(i)));
    }
    return lines;
}

}  // namespace rovezizi
