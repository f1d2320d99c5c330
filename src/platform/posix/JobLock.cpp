#include "platform/JobLock.h"

#include <pthread.h>

namespace rovezizi {
namespace {

// Statically initialised: ready before any job can start, never destroyed.
pthread_mutex_t jobMutex = PTHREAD_MUTEX_INITIALIZER;

}  // namespace

JobLock::JobLock() {
    pthread_mutex_lock(&jobMutex);
}

JobLock::~JobLock() {
    pthread_mutex_unlock(&jobMutex);
}

}  // namespace rovezizi
