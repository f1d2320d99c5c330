#ifndef ROVEZIZI_TESTS_JOBS_JOBFIXTURE_H
#define ROVEZIZI_TESTS_JOBS_JOBFIXTURE_H

#include <string>

#include "TestSupport.h"

namespace rovezizi::test {

// A job test in its own folder, with the log switched on (so that every log
// line is produced and can be read back).
class JobTest : public TempFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The log written so far, read in text mode.
    std::string log() const;
};

}  // namespace rovezizi::test

#endif
