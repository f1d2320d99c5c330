#ifndef ROVEZIZI_RECORDS_TYPE56RECORD_H
#define ROVEZIZI_RECORDS_TYPE56RECORD_H

#include <cstddef>
#include <string>

#include "records/ConfigRecord.h"

namespace rovezizi {

// A record of type 56; no job reads it. Header of 14 characters: 2-7 a text
// (right-justified), 8 a code of "IRONUS", 9 'L' or 'P', 10-13 a text; then
// entries of 30 characters: a right-justified text of 6 and left-justified
// texts of 16, 5 and 3. Entry indexes count from 0; an operation on an entry
// that does not exist changes nothing and gives false.
class Type56Record : public ConfigRecord {
public:
    static constexpr int kTypeCode = 56;
    static constexpr std::size_t kHeaderLength = 14;

    // A type 56 record is copied whole; any other record gives a blank type
    // 56 record with room for as many entries as it holds.
    explicit Type56Record(const ConfigRecord& record);

    // A 14-character record without entries.
    Type56Record(const std::string& textAt2, char codeAt8, char codeAt9,
                 const std::string& textAt10);

    std::string textAt2() const;
    void setTextAt2(const std::string& text);
    std::string textAt10() const;
    void setTextAt10(const std::string& text);

    // Validated codes; each setter gives true when the code was stored.
    char codeAt8() const;
    bool setCodeAt8(char code);
    char codeAt9() const;
    bool setCodeAt9(char code);

    std::size_t entryCount() const;

    // The four texts of an entry, trimmed, by their offset in the entry.
    bool entryTextAt0(std::size_t index, std::string& text) const;
    bool entryTextAt6(std::size_t index, std::string& text) const;
    bool entryTextAt22(std::size_t index, std::string& text) const;
    bool entryTextAt27(std::size_t index, std::string& text) const;
    bool setEntryTextAt0(std::size_t index, const std::string& text);
    bool setEntryTextAt6(std::size_t index, const std::string& text);
    bool setEntryTextAt22(std::size_t index, const std::string& text);
    bool setEntryTextAt27(std::size_t index, const std::string& text);

    // Appends an entry holding the four texts.
    void addEntry(const std::string& textAt0, const std::string& textAt6,
                  const std::string& textAt22, const std::string& textAt27);
};

}  // namespace rovezizi

#endif
