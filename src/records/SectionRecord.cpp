#include "records/SectionRecord.h"

#include "records/RecordLayouts.h"
#include "records/TypedKindFields.h"

namespace rovezizi {

namespace {

constexpr const FieldLayout& kSectionKindField = fieldIn(kSectionFields, "section kind");
constexpr const FieldLayout& kSectionTextField = fieldIn(kSectionFields, "section text");

}  // namespace

SectionRecord::SectionRecord(const ConfigRecord& record) : KindRecord(kSectionLayout, record) {}

SectionRecord::SectionRecord(int sectionKind, const std::string& sectionText)
    : KindRecord(kSectionLayout) {
    makeBlankOfKind(*this, kSectionLayout, kLength);
    setNumberOf(kSectionKindField, static_cast<std::uint32_t>(sectionKind));
    setTextOf(kSectionTextField, sectionText);
}

int SectionRecord::sectionKind() const {
    return static_cast<int>(numberOf(kSectionKindField));
}

}  // namespace rovezizi
