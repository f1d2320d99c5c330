#ifndef ROVEZIZI_QUOTE_QUOTELINEKINDS_H
#define ROVEZIZI_QUOTE_QUOTELINEKINDS_H

#include <cstdint>
#include <string_view>

namespace rovezizi {

// The kinds of text quote lines that steer the grouping and the rewriting.
// Each looks only at the words of one line and never changes it.

// The number of a system heading: a line of at least four words whose word 1
// is "System" and whose word 2 is all digits. Gives that number, saturated at
// the largest 32-bit value when word 2 is longer than that; 0 for any other
// line and for a heading numbered 0.
std::uint32_t systemHeadingNumber(std::string_view line);

// True for a system heading (as above, its number not 0) whose word 4 is not
// "Summary": the line that opens a system's detail.
bool isDetailHeading(std::string_view line);

// True for the line that opens a service products section: words 1 and 2
// are "Initial" and "Service", or words 4 and 5 are.
bool isServiceStart(std::string_view line);

// True for one of the configurator's own amount lines: word 1 contains
// "Purchase" or "OTC".
bool isAmountLine(std::string_view line);

}  // namespace rovezizi

#endif
