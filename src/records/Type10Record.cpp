/*
 * Starts from a blank 85-character record and fills a number and a text at fixed columns; each
 * getter reads the same column range that its setter writes.
 */
#include "records/Type10Record.h"

#include "records/FieldCodecs.h"

namespace rovezizi {

Type10Record::Type10Record(std::uint32_t number, const std::string& text) {
    // The blank record comes before the setters that fill it.
    makeBlankOfType(kLength, kTypeCode);
    setNumber(number);
    setTextAt5(text);
}

std::uint32_t Type10Record::number() const {
    return numberField(*this, 2, 3);
}
void Type10Record::setNumber(std::uint32_t value) {
    setOptionalNumberField(*this, 2, 3, value);
}

std::string Type10Record::textAt5() const {
    return rawTextField(*this, 5, 40);
}
void Type10Record::setTextAt5(const std::string& text) {
    setLeftField(*this, 5, 40, text);
}

}  // namespace rovezizi
