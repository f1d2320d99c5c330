#ifndef ROVEZIZI_XQR_CATALOGUELINE_H
#define ROVEZIZI_XQR_CATALOGUELINE_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rovezizi::xqr {

// One field of a price catalogue line. `text` is the field without its
// quotes (a quote written twice inside them stands for one) or, for a field
// written without quotes, without the blanks and tabs around it. It views the
// line that was split.
struct CatalogueField {
    std::string_view text;
    bool quoted = false;

    // True for a bare *, which matches any value; a quoted "*" is a star.
    bool isWildcard() const { return !quoted && text.size() == 1 && text[0] == '*'; }
};

// Splits one catalogue line of `length` characters (its line end removed)
// at commas into `fields`, replacing what they held; a line always has at
// least one field. A field in double quotes may hold commas, blanks and
// quotes written twice; such a field is rewritten in place, its text moved to
// the start of the field, so that every field views `line` and nothing is
// copied. Gives false and says why in `problem` when the line is not well
// formed: a quoted field that is not closed, anything but blanks between a
// closing quote and the next comma, a quote inside an unquoted field, or a
// zero byte anywhere.
bool splitCatalogueLine(char* line, std::size_t length, std::vector<CatalogueField>& fields,
                        std::string& problem);

}  // namespace rovezizi::xqr

#endif
