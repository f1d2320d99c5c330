#ifndef ROVEZIZI_CLI_RECORDFILE_H
#define ROVEZIZI_CLI_RECORDFILE_H

#include <string>
#include <vector>

#include "records/ConfigRecord.h"

namespace rovezizi {

// Reads the configuration report file `fileName` into `records`, one record
// per line, the way the jobs read it: in text mode, up to each line feed, a
// last line without one included. Gives false with `error` set ("Unable to
// open file NAME", "Unable to read file NAME") when the file cannot be
// opened or a read fails; `records` then holds what was read before.
bool readRecordFile(const std::string& fileName, std::vector<ConfigRecord>& records,
                    std::string& error);

}  // namespace rovezizi

#endif
