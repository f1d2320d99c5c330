#ifndef ROVEZIZI_RECORDS_TYPE95RECORD_H
#define ROVEZIZI_RECORDS_TYPE95RECORD_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/ConfigRecord.h"

namespace rovezizi {

// A record of type 95 (at least 186 characters, a tail from column 142).
// Its column 61 decides whether the machine kept before it gets priced: '1'
// switches pricing on.
//
// Columns: 2-5 machine type, 6-8 model, 19-27 and 28-36 identifiers, 37-45
// a text, 48 code "YNAU ", 49 code "ST ", 50-53 and 54-60 texts, 61 code
// " 012", 62-65, 66-74 and 75-81 texts, 82-89 and 90-97 dates, 98 code
// "IUOS ", 99-100 a text, 102-104 a number, 105 code " ABCIM", 123-125 and
// 126-128 right-justified texts, 129-132 and 133-135 texts, the tail from
// 142.
class Type95Record : public ConfigRecord {
public:
    static constexpr int kTypeCode = 95;
    static constexpr std::size_t kLength = 186;
    static constexpr std::size_t kLongLength = 202;

    // A type 95 record is copied whole, whatever its length; any other
    // record gives a blank type 95 record of its length, 186 at least.
    explicit Type95Record(const ConfigRecord& record);

    // A record of 186 characters (`shortRecord`) or 202, with the tail set
    // as setTail does. With `identifierSwitch` off, columns 28-36 hold nine
    // zeros.
    Type95Record(bool identifierSwitch, bool shortRecord, const std::string& machineType,
                 const std::string& model, const std::string& tail);

    // True when column 61 holds '1'; a record that ends before it reads a
    // blank there.
    bool isColumn61One() const;
    // True when column 61 holds anything but '0'.
    bool isColumn61NotZero() const;
    char column61() const;
    bool setColumn61(char code);

    std::string machineType() const;
    void setMachineType(const std::string& type);
    std::string model() const;
    void setModel(const std::string& model);

    // Columns 19-27. With `zeroFilled`, a text holding anything but spaces
    // and '0' is written right-justified with zeros; otherwise it is written
    // left-justified with spaces.
    std::string identifier() const;
    void setIdentifier(const std::string& text, bool zeroFilled);
    // Columns 28-36: left-justified with spaces (`leftJustified`) or
    // right-justified with zeros.
    std::string secondIdentifier() const;
    void setSecondIdentifier(const std::string& text, bool leftJustified);

    // Trimmed texts.
    std::string textAt37() const;
    void setTextAt37(const std::string& text);
    std::string textAt50() const;
    void setTextAt50(const std::string& text);
    std::string textAt54() const;
    void setTextAt54(const std::string& text);
    std::string textAt62() const;
    void setTextAt62(const std::string& text);
    std::string textAt66() const;
    void setTextAt66(const std::string& text);
    std::string textAt75() const;
    void setTextAt75(const std::string& text);
    std::string textAt99() const;
    void setTextAt99(const std::string& text);
    std::string textAt123() const;
    void setTextAt123(const std::string& text);
    std::string textAt126() const;
    void setTextAt126(const std::string& text);
    std::string textAt129() const;
    void setTextAt129(const std::string& text);
    std::string textAt133() const;
    void setTextAt133(const std::string& text);

    // Validated codes; each setter gives true when the code was stored.
    char codeAt48() const;
    bool setCodeAt48(char code);
    char codeAt49() const;
    bool setCodeAt49(char code);
    char codeAt98() const;
    bool setCodeAt98(char code);
    char codeAt105() const;
    bool setCodeAt105(char code);

    // Dates as yyyymmdd (see dateField).
    std::uint32_t dateAt82() const;
    void setDateAt82(std::uint32_t yyyymmdd);
    std::uint32_t dateAt90() const;
    void setDateAt90(std::uint32_t yyyymmdd);

    // Columns 102-104, blank for 0.
    std::uint32_t numberAt102() const;
    void setNumberAt102(std::uint32_t value);

    // The tail from column 142, trimmed; the setter lengthens the record for
    // a longer text.
    std::string tail() const;
    void setTail(const std::string& text);
};

}  // namespace rovezizi

#endif
