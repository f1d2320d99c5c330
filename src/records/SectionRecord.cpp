/*
 * Builds and reads section records through the field names of kSectionLayout, so no column appears
 * here; the second constructor must blank the record before it sets the two fields.
 */
#include "records/SectionRecord.h"

#include "records/RecordLayouts.h"

namespace rovezizi {

SectionRecord::SectionRecord(const ConfigRecord& record) : KindRecord(kSectionLayout, record) {}

SectionRecord::SectionRecord(int sectionKind, const std::string& sectionText)
    : KindRecord(kSectionLayout) {
    makeBlankOfKind(*this, kSectionLayout, kLength);
    setNumberOf("section kind", static_cast<std::uint32_t>(sectionKind));
    setTextOf("section text", sectionText);
}

int SectionRecord::sectionKind() const {
    return static_cast<int>(numberOf("section kind"));
}

}  // namespace rovezizi
