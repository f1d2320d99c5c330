#include "records/SectionRecord.h"

#include "records/RecordLayouts.h"

namespace rovezizi {

SectionRecord::SectionRecord(const ConfigRecord& record) : KindRecord(kSectionLayout, record) {}

SectionRecord::SectionRecord(int sectionKind, const std::string& sectionText)
    : KindRecord(kSectionLayout) {
    makeBlankOfKind(*this, kSectionLayout, kLength);
    writeNumber(*this, kSectionLayout, sectionFields::kind,
                static_cast<std::uint32_t>(sectionKind));
    writeText(*this, kSectionLayout, sectionFields::text, sectionText);
}

int SectionRecord::sectionKind() const {
    return static_cast<int>(readNumber(*this, kSectionLayout, sectionFields::kind));
}

}  // namespace rovezizi
