#ifndef ROVEZIZI_TESTS_SUPPORT_RECORDTEXT_H
#define ROVEZIZI_TESTS_SUPPORT_RECORDTEXT_H

#include <cstddef>
#include <string>

#include "records/ConfigRecord.h"

namespace rovezizi::test {

// A record holding `text` whole, zero bytes included, as reading the line
// would give it.
ConfigRecord recordOf(const std::string& text);

// The record's whole text, zero bytes included.
std::string wholeText(const ConfigRecord& record);

// `text` filled with spaces, or cut, to `length` characters: a fixed-width
// line as the configurator writes it.
std::string padded(std::string text, std::size_t length);

}  // namespace rovezizi::test

#endif
