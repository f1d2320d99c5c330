#include "records/HeaderRecord.h"

#include "records/RecordLayouts.h"

namespace rovezizi {

HeaderRecord::HeaderRecord(const ConfigRecord& record) : KindRecord(kHeaderLayout, record) {}

HeaderRecord::HeaderRecord(const std::string& line) : KindRecord(kHeaderLayout) {
    kindFromLine(*this, line, kHeaderLayout);
}

HeaderRecord::HeaderRecord(std::uint32_t number, const std::string& headerText)
    : KindRecord(kHeaderLayout) {
    makeBlankOfKind(*this, kHeaderLayout, kLength);
    writeNumber(*this, kHeaderLayout, fieldOf(kHeaderLayout, "number"), number);
    writeText(*this, kHeaderLayout, fieldOf(kHeaderLayout, "header text"), headerText);
    writeCharacter(*this, fieldOf(kHeaderLayout, "code at 165"), '0');
    writeCharacter(*this, fieldOf(kHeaderLayout, "code at 166"), '0');
    writeCharacter(*this, fieldOf(kHeaderLayout, "code at 39"), '1');
    writeNumber(*this, kHeaderLayout, fieldOf(kHeaderLayout, "digit at 38"), 0);
}

std::string HeaderRecord::pbCode() const {
    static const FieldLayout& pbCodeField = fieldOf(kHeaderLayout, "PB code");
    return readText(*this, kHeaderLayout, pbCodeField);
}
std::string HeaderRecord::countryCode() const {
    static const FieldLayout& countryField = fieldOf(kHeaderLayout, "country");
    return readText(*this, kHeaderLayout, countryField);
}
std::string HeaderRecord::languageCode() const {
    static const FieldLayout& languageField = fieldOf(kHeaderLayout, "language");
    return readText(*this, kHeaderLayout, languageField);
}

}  // namespace rovezizi
