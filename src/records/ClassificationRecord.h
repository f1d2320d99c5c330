#ifndef ROVEZIZI_RECORDS_CLASSIFICATIONRECORD_H
#define ROVEZIZI_RECORDS_CLASSIFICATIONRECORD_H

#include <cstddef>
#include <string>

#include "records/ConfigRecord.h"

namespace rovezizi {

// The classification record (type 03, 25 characters): the security class
// of the order, '1' (confidential) or '0' (unclassified) at column 2 and its
// name at columns 3-24. The currency text record is placed right after it.
class ClassificationRecord : public ConfigRecord {
public:
    static constexpr int kTypeCode = 3;
    static constexpr std::size_t kLength = 25;

    // A type 03 record is copied whole; any other record gives an
    // unclassified record.
    explicit ClassificationRecord(const ConfigRecord& record);

    explicit ClassificationRecord(bool confidential);

    // The class character at column 2.
    char securityClass() const;
    // "Confidential" or "Unclassified" as it stands in the record, trimmed.
    std::string className() const;
    // Sets both the class character and its name.
    void setConfidential(bool confidential);
};

}  // namespace rovezizi

#endif
