#ifndef ROVEZIZI_CLI_RECORDDESCRIPTION_H
#define ROVEZIZI_CLI_RECORDDESCRIPTION_H

#include <cstddef>
#include <string>
#include <vector>

#include "records/ConfigRecord.h"

namespace rovezizi {

// One field of a record as its record kind reads it.
struct RecordField {
    std::string name;         // the field's name in the record kind
    std::size_t column = 0;   // its first column, from 0
    std::size_t width = 0;    // its width; 0 for a field that runs to the end
    std::string value;        // the value as the kind reads it, for display
    bool blank = false;       // the record holds nothing but blanks there
    bool readByJobs = false;  // a job reads it (shown even when blank)
};

// A record as the record layer sees it: its kind, the kind's length and the
// fields the kind reads, in column order, then what the kind's text holds
// (the items of a key-value text).
struct RecordDescription {
    // "header", "product", "type 95", ...; "unknown kind" for a type code
    // that no kind takes, "no type code" for a record without one.
    std::string kind;
    // The kind's fixed (or least) length; 0 for kinds that have none.
    std::size_t nominalLength = 0;
    // The kind takes a record of its type only at exactly its length; this
    // one has another, so the record layer reads no field of it.
    bool lengthRefused = false;
    std::vector<RecordField> fields;
    // One line for each item of a key-value text, decoded where its key is
    // known ("product", "feature", the currency keys, a group text).
    std::vector<std::string> items;
};

// Describes `record` through the record kind of its type code, exactly as
// the record layer reads it: a field past the end of the record (or past a
// zero byte in it) reads as blank. Never fails.
RecordDescription describeRecord(const ConfigRecord& record);

}  // namespace rovezizi

#endif
