#include "records/SectionRecord.h"

#include "records/RecordLayouts.h"

namespace rovezizi {

SectionRecord::SectionRecord(const ConfigRecord& record) : KindRecord(kSectionLayout, record) {}

SectionRecord::SectionRecord(int sectionKind, const std::string& sectionText)
    : KindRecord(kSectionLayout) {
    makeBlankOfKind(*this, kSectionLayout, kLength);
    writeNumber(*this, kSectionLayout, fieldOf(kSectionLayout, "section kind"),
                static_cast<std::uint32_t>(sectionKind));
    writeText(*this, kSectionLayout, fieldOf(kSectionLayout, "section text"), sectionText);
}

int SectionRecord::sectionKind() const {
    static const FieldLayout& sectionKindField = fieldOf(kSectionLayout, "section kind");
    return static_cast<int>(readNumber(*this, kSectionLayout, sectionKindField));
}

}  // namespace rovezizi
