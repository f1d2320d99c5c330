#ifndef ROVEZIZI_RECORDS_TYPE50RECORD_H
#define ROVEZIZI_RECORDS_TYPE50RECORD_H

#include <cstddef>
#include <string>

#include "records/FeatureEntryRecord.h"

namespace rovezizi {

// A feature list record of type 50; no job reads it. Header of 10
// characters: 2-5 machine type, 6-8 model, 9 a character; then entries of 13
// characters (feature code 7, quantity 5, a character).
class Type50Record : public FeatureEntryRecord<10, 13> {
public:
    static constexpr int kTypeCode = 50;
    static constexpr std::size_t kHeaderLength = 10;

    // A type 50 record is copied whole; any other record gives a blank type
    // 50 record with room for as many entries as it holds.
    explicit Type50Record(const ConfigRecord& record);

    // `line` cut or filled to the header and the whole entries it holds,
    // typed 50.
    explicit Type50Record(const std::string& line);

    // A 10-character record without entries.
    Type50Record(const std::string& machineType, const std::string& model, char characterAt9);

    std::string machineType() const;
    void setMachineType(const std::string& type);
    std::string model() const;
    void setModel(const std::string& model);

    // Column 9; the zero character is ignored.
    char characterAt9() const;
    void setCharacterAt9(char c);

    // The entry's character (column 12 of the entry); a blank when the entry
    // does not exist. The setter ignores the zero character.
    char entryCharacter(std::size_t index) const;
    bool setEntryCharacter(std::size_t index, char c);
};

}  // namespace rovezizi

#endif
