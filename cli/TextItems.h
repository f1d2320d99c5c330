#ifndef ROVEZIZI_CLI_TEXTITEMS_H
#define ROVEZIZI_CLI_TEXTITEMS_H

#include <string>
#include <vector>

namespace rovezizi {

// The items of the text of a type-06 record, one display line each: the
// "^"-separated items of a key-value text with the fields of the "product"
// and "feature" values named (empty fields left out), other items as their
// key and value; a "REP" text that starts with "GROUP" as the group quantity
// it gives its system. Takes the text as it stands; never fails.
std::vector<std::string> describeTextItems(const std::string& tag, const std::string& content);

}  // namespace rovezizi

#endif
