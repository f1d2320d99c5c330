/*
 * Logging is switched on after the base set-up and off before the base tear-down, in mirrored
 * order.
 */
#include "JobFixture.h"

#include "log/DiagnosticLog.h"

namespace rovezizi::test {

void JobTest::SetUp() {
    TempFolderTest::SetUp();
    setLoggingSwitch("ON");
}

void JobTest::TearDown() {
    removeLoggingSwitch();
    TempFolderTest::TearDown();
}

std::string JobTest::log() const { return readTextFile(kLogFileName); }

}  // namespace rovezizi::test
