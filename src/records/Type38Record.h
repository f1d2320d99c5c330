#ifndef ROVEZIZI_RECORDS_TYPE38RECORD_H
#define ROVEZIZI_RECORDS_TYPE38RECORD_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/FeatureEntryRecord.h"

namespace rovezizi {

// A feature list record of type 38; no job reads it. Header of 35
// characters: 2-5 machine type, 6-8 model, 9 a digit, 10-14 a number (also
// cached as the record's kind word when set), 15 a character; then entries
// of 13 characters (feature code 7, quantity 5, a digit).
class Type38Record : public FeatureEntryRecord<35, 13> {
public:
    static constexpr int kTypeCode = 38;
    static constexpr std::size_t kHeaderLength = 35;

    // A type 38 record is copied whole; any other record gives a blank type
    // 38 record with room for as many entries as it holds.
    explicit Type38Record(const ConfigRecord& record);

    // `line` cut or filled to the header and the whole entries it holds,
    // typed 38.
    explicit Type38Record(const std::string& line);

    // A 35-character record without entries.
    Type38Record(char characterAt15, const std::string& machineType, const std::string& model,
                 std::uint32_t number, int digit);
    Type38Record(const std::string& machineType, const std::string& model, std::uint32_t number,
                 int digit);

    std::string machineType() const;
    void setMachineType(const std::string& type);
    std::string model() const;
    void setModel(const std::string& model);

    // Column 9: reads 1 for '1', 2 for anything else; written as an
    // enumerated digit (1 '1', 2 '2', else a space).
    int digitAt9() const;
    void setDigitAt9(int value);

    // Columns 10-14; the setter also caches the value as the kind word.
    std::uint32_t number() const;
    void setNumber(std::uint32_t value);

    // Column 15, stored as given (except the zero character).
    char characterAt15() const;
    void setCharacterAt15(char c);

    // The entry's enumerated digit (column 12 of the entry): '1' 1, '2' 2,
    // else 0; 0 also when the entry does not exist.
    int entryDigit(std::size_t index) const;
    bool setEntryDigit(std::size_t index, int value);

    // Code, quantity and digit together; false when the entry does not exist.
    bool entryCodeQuantityAndDigit(std::size_t index, std::string& code, std::uint32_t& quantity,
                                   int& digit) const;

    // Sets the header digit and the digit of every entry to `value`.
    void setAllDigits(int value);
};

}  // namespace rovezizi

#endif
