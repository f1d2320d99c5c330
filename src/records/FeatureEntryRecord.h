#ifndef ROVEZIZI_RECORDS_FEATUREENTRYRECORD_H
#define ROVEZIZI_RECORDS_FEATUREENTRYRECORD_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/ConfigRecord.h"
#include "records/FieldCodecs.h"

namespace rovezizi {

// The common part of the kinds that list a machine's features: a header of
// `HeaderLength` characters followed by entries of `EntryLength` characters,
// each starting with a feature code (7 characters, left text) and a quantity
// (5 characters, number). The entry count follows from the text up to its
// first zero byte and is never stored. Entry indexes count from 0; an
// operation on an entry that does not exist changes nothing and gives false.
// Instantiated for the layouts of the kinds only (FeatureEntryRecord.cpp).
template <std::size_t HeaderLength, std::size_t EntryLength>
class FeatureEntryRecord : public ConfigRecord {
public:
    static constexpr EntryLayout kLayout{HeaderLength, EntryLength};

    // The number of whole entries after the header.
    std::size_t entryCount() const;

    bool setEntry(std::size_t index, const std::string& code, std::uint32_t quantity);
    bool setEntryCode(std::size_t index, const std::string& code);
    bool setEntryQuantity(std::size_t index, std::uint32_t quantity);

    // The quantity of the entry; 0 when it does not exist.
    std::uint32_t entryQuantity(std::size_t index) const;

    // The trimmed feature code of the entry.
    bool entryCode(std::size_t index, std::string& code) const;

    // Code and quantity together; both outputs untouched when the entry does
    // not exist.
    bool entryCodeAndQuantity(std::size_t index, std::string& code, std::uint32_t& quantity) const;

    // Appends a blank entry and sets its code and quantity.
    void addFeature(const std::string& code, std::uint32_t quantity);

protected:
    FeatureEntryRecord() = default;

    // The conversion of the entry kinds: an exact copy of `record` when
    // `accepted`, else blanks for a header and as many entries as `record`
    // holds, typed `typeCode`.
    void convertEntries(const ConfigRecord& record, bool accepted, int typeCode);

    // `line` cut or filled with spaces to the header and the whole entries it
    // holds.
    void assignEntryLine(const std::string& line);
};

}  // namespace rovezizi

#endif
