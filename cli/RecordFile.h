#ifndef ROVEZIZI_CLI_RECORDFILE_H
#define ROVEZIZI_CLI_RECORDFILE_H

#include <string>
#include <vector>

#include "platform/Status.h"
#include "records/ConfigRecord.h"

namespace rovezizi {

// Reads the configuration report file `fileName` into `records`, one record
// per line, the way the jobs read it: in text mode, up to each line feed, a
// last line without one included. Fails with the jobs' texts ("Unable to
// open file NAME", "Unable to read file NAME") when the file cannot be
// opened or a read fails; `records` then holds what was read before.
Status readRecordFile(const std::string& fileName, std::vector<ConfigRecord>& records);

}  // namespace rovezizi

#endif
