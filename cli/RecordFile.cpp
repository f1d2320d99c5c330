/*
 * Reads a file line by line and appends each line as a record to whatever the vector already
 * holds.
 */
#include "RecordFile.h"

#include <fstream>
#include <utility>

namespace rovezizi {

bool readRecordFile(const std::string& fileName, std::vector<ConfigRecord>& records,
                    std::string& error) {
    std::ifstream input(fileName);
    if (!input.good()) {
        error = "Unable to open file " + fileName;
        return false;
    }
    for (;;) {
        ConfigRecord record;
        const bool good = record.readLine(input, '\n') != 0;
        // Nothing read means the end; text without a line end is kept as the last record.
        if (!good && record.length() == 0) break;
        records.push_back(std::move(record));
        if (!good) break;
    }
    if (input.bad()) {
        error = "Unable to read file " + fileName;
        return false;
    }
    return true;
}

}  // namespace rovezizi
