#ifndef ROVEZIZI_CLI_CONFIGINSPECTION_H
#define ROVEZIZI_CLI_CONFIGINSPECTION_H

#include <iosfwd>
#include <string>

#include "platform/Status.h"

namespace rovezizi {

// The inspect command: writes to `out` every record of the configuration
// report file `fileName` with its line number, type code, kind and the
// fields its kind reads (blank ones left out unless a job reads them), and
// what the add job does with it; then a summary of the whole job. Reads the
// file as the jobs do (text mode, a line per record, a last line without a
// line end included) and prices nothing. Fails when the file cannot be
// opened or read ("Unable to open file NAME", "Unable to read file NAME";
// nothing is written then) or when the add job would fail at the first
// record (its error text; the records are written all the same).
Status inspectConfiguration(const std::string& fileName, std::ostream& out);

}  // namespace rovezizi

#endif
