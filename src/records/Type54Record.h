#ifndef ROVEZIZI_RECORDS_TYPE54RECORD_H
#define ROVEZIZI_RECORDS_TYPE54RECORD_H

#include <cstddef>
#include <string>

#include "records/ConfigRecord.h"

namespace rovezizi {

// A record of type 54 (111 characters); no job reads it. Columns 2-7
// (right-justified), 9-12, 13-19 and 20-26 (right-justified) and 27-35
// texts, 8 a code of "IRONUSBD".
class Type54Record : public ConfigRecord {
public:
    static constexpr int kTypeCode = 54;
    static constexpr std::size_t kLength = 111;

    // A type 54 record of exactly 111 characters is copied; any other record
    // gives a blank type 54 record.
    explicit Type54Record(const ConfigRecord& record);

    Type54Record(const std::string& textAt2, char codeAt8, const std::string& textAt9,
                 const std::string& textAt13, const std::string& textAt20,
                 const std::string& textAt27);

    std::string textAt2() const;
    void setTextAt2(const std::string& text);
    std::string textAt9() const;
    void setTextAt9(const std::string& text);
    std::string textAt13() const;
    void setTextAt13(const std::string& text);
    std::string textAt20() const;
    void setTextAt20(const std::string& text);
    std::string textAt27() const;
    void setTextAt27(const std::string& text);

    // Gives true when the code was stored.
    char codeAt8() const;
    bool setCodeAt8(char code);
};

}  // namespace rovezizi

#endif
