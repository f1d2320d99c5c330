#ifndef ROVEZIZI_RECORDS_TYPE95RECORD_H
#define ROVEZIZI_RECORDS_TYPE95RECORD_H

#include <cstddef>
#include <string>

#include "records/KindRecord.h"

namespace rovezizi {

// A record of type 95 (at least 186 characters, a tail from column 142).
// Its column 61 decides whether the machine kept before it gets priced: '1'
// switches pricing on. Its other fields are reached by name (the type 95
// table of RecordLayouts.h); the two identifiers also have setters with the
// switch that chooses their justification.
class Type95Record : public KindRecord {
public:
    static constexpr int kTypeCode = 95;
    static constexpr std::size_t kLength = 186;
    static constexpr std::size_t kLongLength = 202;

    // A type 95 record is copied whole, whatever its length; any other
    // record gives a blank type 95 record of its length, 186 at least.
    explicit Type95Record(const ConfigRecord& record);

    // A record of 186 characters (`shortRecord`) or 202, with the tail set
    // as a tail text is. With `identifierSwitch` off, columns 28-36 hold
    // nine zeros.
    Type95Record(bool identifierSwitch, bool shortRecord, const std::string& machineType,
                 const std::string& model, const std::string& tail);

    // True when column 61 holds '1'; a record that ends before it reads a
    // blank there.
    bool isColumn61One() const;
    // True when column 61 holds anything but '0'.
    bool isColumn61NotZero() const;
    // The character at column 61.
    char column61() const;

    // Columns 19-27. With `zeroFilled`, a text holding anything but spaces
    // and '0' is written right-justified with zeros; otherwise it is written
    // left-justified with spaces.
    void setIdentifier(const std::string& text, bool zeroFilled);
    // Columns 28-36: left-justified with spaces (`leftJustified`) or
    // right-justified with zeros.
    void setSecondIdentifier(const std::string& text, bool leftJustified);
};

}  // namespace rovezizi

#endif
