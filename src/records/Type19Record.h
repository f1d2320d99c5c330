#ifndef ROVEZIZI_RECORDS_TYPE19RECORD_H
#define ROVEZIZI_RECORDS_TYPE19RECORD_H

#include <cstddef>
#include <string>

#include "records/FeatureEntryRecord.h"

namespace rovezizi {

// A feature list record of type 19; no job reads it. Header of 17
// characters: 2-5 machine type, 6-8 model, 9-12 and 13-15 a second type and
// model, 16 a character; then entries of 13 characters (feature code 7,
// quantity 5, a character).
class Type19Record : public FeatureEntryRecord<17, 13> {
public:
    static constexpr int kTypeCode = 19;
    static constexpr std::size_t kHeaderLength = 17;

    // A type 19 record is copied whole; any other record gives a blank type
    // 19 record with room for as many entries as it holds.
    explicit Type19Record(const ConfigRecord& record);

    // `line` cut or filled to the header and the whole entries it holds,
    // typed 19.
    explicit Type19Record(const std::string& line);

    // A 17-character record without entries.
    Type19Record(const std::string& machineType, const std::string& model,
                 const std::string& otherMachineType, const std::string& otherModel,
                 char characterAt16);

    std::string machineType() const;
    void setMachineType(const std::string& type);
    std::string model() const;
    void setModel(const std::string& model);
    std::string otherMachineType() const;
    void setOtherMachineType(const std::string& type);
    std::string otherModel() const;
    void setOtherModel(const std::string& model);

    // Column 16; the zero character is ignored.
    char characterAt16() const;
    void setCharacterAt16(char c);

    // The entry's character (column 12 of the entry); a blank when the entry
    // does not exist. The setter ignores the zero character.
    char entryCharacter(std::size_t index) const;
    bool setEntryCharacter(std::size_t index, char c);
};

}  // namespace rovezizi

#endif
