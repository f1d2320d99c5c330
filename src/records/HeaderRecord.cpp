/*
 * Builds header records on the header layout; fields are read and written through the by-name
 * access of KindRecord, so the strings used here must match the names in that table.
 */
#include "records/HeaderRecord.h"

#include "records/RecordLayouts.h"

namespace rovezizi {

HeaderRecord::HeaderRecord(const ConfigRecord& record) : KindRecord(kHeaderLayout, record) {}

HeaderRecord::HeaderRecord(const std::string& line) : KindRecord(kHeaderLayout) {
    kindFromLine(*this, line, kHeaderLayout);
}

HeaderRecord::HeaderRecord(std::uint32_t number, const std::string& headerText)
    : KindRecord(kHeaderLayout) {
    // The blank record has to be made before the setters run, since blanking it afterwards would
    // wipe the fields they wrote.
    makeBlankOfKind(*this, kHeaderLayout, kLength);
    setNumberOf("number", number);
    setTextOf("header text", headerText);
    setCharacterOf("code at 165", '0');
    setCharacterOf("code at 166", '0');
    setCharacterOf("code at 39", '1');
    setNumberOf("digit at 38", 0);
}

std::string HeaderRecord::pbCode() const {
    return textOf("PB code");
}
std::string HeaderRecord::countryCode() const {
    return textOf("country");
}
std::string HeaderRecord::languageCode() const {
    return textOf("language");
}

}  // namespace rovezizi
