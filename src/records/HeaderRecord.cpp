#include "records/HeaderRecord.h"

#include "records/RecordLayouts.h"

namespace rovezizi {

namespace {

// The header field called `name`.
const FieldLayout& field(const char* name) {
    return fieldOf(kHeaderLayout, name);
}

}  // namespace

HeaderRecord::HeaderRecord(const ConfigRecord& record) : KindRecord(kHeaderLayout, record) {}

HeaderRecord::HeaderRecord(const std::string& line) : KindRecord(kHeaderLayout) {
    kindFromLine(*this, line, kHeaderLayout);
}

HeaderRecord::HeaderRecord(std::uint32_t number, const std::string& headerText)
    : KindRecord(kHeaderLayout) {
    makeBlankOfKind(*this, kHeaderLayout, kLength);
    writeNumber(*this, kHeaderLayout, field("number"), number);
    writeText(*this, kHeaderLayout, field("header text"), headerText);
    writeCharacter(*this, field("code at 165"), '0');
    writeCharacter(*this, field("code at 166"), '0');
    writeCharacter(*this, field("code at 39"), '1');
    writeNumber(*this, kHeaderLayout, field("digit at 38"), 0);
}

std::string HeaderRecord::pbCode() const {
    static const FieldLayout& pbCodeField = field("PB code");
    return readText(*this, kHeaderLayout, pbCodeField);
}
std::string HeaderRecord::countryCode() const {
    static const FieldLayout& countryField = field("country");
    return readText(*this, kHeaderLayout, countryField);
}
std::string HeaderRecord::languageCode() const {
    static const FieldLayout& languageField = field("language");
    return readText(*this, kHeaderLayout, languageField);
}

}  // namespace rovezizi
