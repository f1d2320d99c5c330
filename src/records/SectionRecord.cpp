#include "records/SectionRecord.h"

#include "records/FieldCodecs.h"

namespace rovezizi {

SectionRecord::SectionRecord(const ConfigRecord& record) {
    if (!convertFrom(record, record.typeCode() == kTypeCode, kLength)) {
        setSectionKind(1);
        setTypeCode(kTypeCode);
    }
}

SectionRecord::SectionRecord(int sectionKind, const std::string& sectionText) {
    makeBlankOfType(kLength, kTypeCode);
    setSectionKind(sectionKind);
    setSectionText(sectionText);
}

int SectionRecord::sectionKind() const {
    return digitField(*this, 2, "123", 1, 4);
}
void SectionRecord::setSectionKind(int kind) {
    setDigitField(*this, 2, kind, "0123456789");
}

std::string SectionRecord::sectionText() const {
    return rawTextField(*this, 3, 40);
}
void SectionRecord::setSectionText(const std::string& text) {
    setLeftField(*this, 3, 40, text);
}

}  // namespace rovezizi
