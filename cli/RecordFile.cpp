/*
 * Reads a report file into one record per line, keeping what was read when a read fails.
 */
#include "RecordFile.h"

#include <fstream>
#include <utility>

#include "job/ErrorTexts.h"

namespace rovezizi {

Status readRecordFile(const std::string& fileName, std::vector<ConfigRecord>& records) {
    std::ifstream input(fileName);
    if (!input.good()) return Status::failure(errors::unableToOpen(fileName));
    for (;;) {
        ConfigRecord record;
        const bool good = record.readLine(input, '\n') != 0;
        // Only an empty failed read ends the file here; a last line without a line feed is still
        // stored.
        if (!good && record.length() == 0) break;
        records.push_back(std::move(record));
        if (!good) break;
    }
    if (input.bad()) return Status::failure(errors::unableToRead(fileName));
    return Status();
}

}  // namespace rovezizi
