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
    writeNumber(*this, kHeaderLayout, headerFields::number, number);
    writeText(*this, kHeaderLayout, headerFields::headerText, headerText);
    writeCharacter(*this, headerFields::codeAt165, '0');
    writeCharacter(*this, headerFields::codeAt166, '0');
    writeCharacter(*this, headerFields::codeAt39, '1');
    writeNumber(*this, kHeaderLayout, headerFields::digitAt38, 0);
}

std::string HeaderRecord::pbCode() const {
    return readText(*this, kHeaderLayout, headerFields::pbCode);
}
std::string HeaderRecord::countryCode() const {
    return readText(*this, kHeaderLayout, headerFields::country);
}
std::string HeaderRecord::languageCode() const {
    return readText(*this, kHeaderLayout, headerFields::language);
}

}  // namespace rovezizi
