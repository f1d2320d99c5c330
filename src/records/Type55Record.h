#ifndef ROVEZIZI_RECORDS_TYPE55RECORD_H
#define ROVEZIZI_RECORDS_TYPE55RECORD_H

#include <cstddef>
#include <string>

#include "records/ConfigRecord.h"

namespace rovezizi {

// A record of type 55 (83 characters); no job reads it. Columns 2-7 and
// 13-18 right-justified texts, 8 a code of "IRONUSB", and four groups of 16
// characters at columns 19, 35, 51 and 67, each of three texts of 4, 4 and
// 8 characters. Groups are numbered 0-3; other numbers read empty and change
// nothing.
class Type55Record : public ConfigRecord {
public:
    static constexpr int kTypeCode = 55;
    static constexpr std::size_t kLength = 83;
    static constexpr std::size_t kGroupCount = 4;

    // A type 55 record of exactly 83 characters is copied; any other record
    // gives a blank type 55 record.
    explicit Type55Record(const ConfigRecord& record);

    Type55Record(const std::string& textAt2, char codeAt8, const std::string& textAt13);

    std::string textAt2() const;
    void setTextAt2(const std::string& text);
    std::string textAt13() const;
    void setTextAt13(const std::string& text);

    // Gives true when the code was stored.
    char codeAt8() const;
    bool setCodeAt8(char code);

    // The texts of a group at its offsets 0, 4 and 8.
    std::string groupTextAt0(std::size_t group) const;
    void setGroupTextAt0(std::size_t group, const std::string& text);
    std::string groupTextAt4(std::size_t group) const;
    void setGroupTextAt4(std::size_t group, const std::string& text);
    std::string groupTextAt8(std::size_t group) const;
    void setGroupTextAt8(std::size_t group, const std::string& text);

private:
    std::string groupText(std::size_t group, std::size_t offset, std::size_t width) const;
    void setGroupText(std::size_t group, std::size_t offset, std::size_t width,
                      const std::string& text);
};

}  // namespace rovezizi

#endif
