#ifndef ROVEZIZI_RECORDS_TYPE96RECORD_H
#define ROVEZIZI_RECORDS_TYPE96RECORD_H

#include <cstddef>
#include <string>

#include "records/ConfigRecord.h"

namespace rovezizi {

// A record of type 96 (110 characters, a tail from column 50); no job reads
// it. Columns 2-8 and 12-19 texts, 28 a code of "YNA ".
class Type96Record : public ConfigRecord {
public:
    static constexpr int kTypeCode = 96;
    static constexpr std::size_t kLength = 110;
    static constexpr std::size_t kShortLength = 94;

    // A type 96 record is copied whole; any other record gives a blank type
    // 96 record of 110 characters.
    explicit Type96Record(const ConfigRecord& record);

    // A record of 94 characters (`shortRecord`) or 110 holding the fields,
    // the tail set as setTail does.
    Type96Record(bool shortRecord, const std::string& textAt2, const std::string& textAt12,
                 char codeAt28, const std::string& tail);

    std::string textAt2() const;
    void setTextAt2(const std::string& text);
    std::string textAt12() const;
    void setTextAt12(const std::string& text);

    // Gives true when the code was stored.
    char codeAt28() const;
    bool setCodeAt28(char code);

    // The tail from column 50, trimmed; the setter lengthens the record for a
    // longer text.
    std::string tail() const;
    void setTail(const std::string& text);
};

}  // namespace rovezizi

#endif
