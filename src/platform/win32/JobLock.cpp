#include "platform/JobLock.h"

#include <windows.h>

namespace rovezizi {
namespace {

// A slim reader/writer lock used exclusively: statically initialised, so it is
// ready before any job can start and needs no set-up or tear-down of its own
// when the library is loaded or unloaded.
SRWLOCK jobLock = SRWLOCK_INIT;

}  // namespace

JobLock::JobLock() {
    AcquireSRWLockExclusive(&jobLock);
}

JobLock::~JobLock() {
    ReleaseSRWLockExclusive(&jobLock);
}

}  // namespace rovezizi
