#include "records/SectionRecord.h"

#include "records/RecordLayouts.h"

namespace rovezizi {

namespace {

// The section field called `name`.
const FieldLayout& field(const char* name) {
    return fieldOf(kSectionLayout, name);
}

}  // namespace

SectionRecord::SectionRecord(const ConfigRecord& record) : KindRecord(kSectionLayout, record) {}

SectionRecord::SectionRecord(int sectionKind, const std::string& sectionText)
    : KindRecord(kSectionLayout) {
    makeBlankOfKind(*this, kSectionLayout, kLength);
    writeNumber(*this, kSectionLayout, field("section kind"),
                static_cast<std::uint32_t>(sectionKind));
    writeText(*this, kSectionLayout, field("section text"), sectionText);
}

int SectionRecord::sectionKind() const {
    static const FieldLayout& sectionKindField = field("section kind");
    return static_cast<int>(readNumber(*this, kSectionLayout, sectionKindField));
}

}  // namespace rovezizi
