/*
 * Builds a type 03 record from another record or from a flag, with both the class character and
 * its name going through setConfidential().
 */
#include "records/ClassificationRecord.h"

#include "records/FieldCodecs.h"

namespace rovezizi {

ClassificationRecord::ClassificationRecord(const ConfigRecord& record) {
    // A false result means the record was not taken over, so class and type are written here.
    if (!convertFrom(record, record.typeCode() == kTypeCode, kLength)) {
        setConfidential(false);
        setTypeCode(kTypeCode);
    }
}

ClassificationRecord::ClassificationRecord(bool confidential) {
    makeBlankOfType(kLength, kTypeCode);
    setConfidential(confidential);
}

char ClassificationRecord::securityClass() const {
    return codeField(*this, 2);
}
std::string ClassificationRecord::className() const {
    return textField(*this, 3, 22);
}
void ClassificationRecord::setConfidential(bool confidential) {
    setSecurityClassField(*this, 2, confidential);
}

}  // namespace rovezizi
