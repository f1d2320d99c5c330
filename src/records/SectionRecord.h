#ifndef ROVEZIZI_RECORDS_SECTIONRECORD_H
#define ROVEZIZI_RECORDS_SECTIONRECORD_H

#include <cstddef>
#include <string>

#include "records/KindRecord.h"

namespace rovezizi {

// A section record (type 01, 85 characters): the kind of the configuration
// at column 2 and a section text at columns 3-42 (the section table of
// RecordLayouts.h).
class SectionRecord : public KindRecord {
public:
    static constexpr int kTypeCode = 1;
    static constexpr std::size_t kLength = 85;

    // A type 01 record is copied whole; any other record gives a blank
    // section record of section kind 1.
    explicit SectionRecord(const ConfigRecord& record);
    // A blank section record with '0' + `sectionKind` (0-9) at column 2 and
    // `sectionText`.
    SectionRecord(int sectionKind, const std::string& sectionText);

    // 1, 2 or 3 for the characters '1', '2', '3'; 4 for anything else.
    int sectionKind() const;
};

}  // namespace rovezizi

#endif
