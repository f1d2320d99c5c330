#ifndef ROVEZIZI_PLATFORM_JOBLOCK_H
#define ROVEZIZI_PLATFORM_JOBLOCK_H

namespace rovezizi {

// The one lock of the process that serialises the library's jobs: the log
// state and the cached price entry points are shared by every job, so at most
// one job runs at a time and the others wait their turn. Holding it is scoped:
// the constructor waits until no other thread holds it, the destructor lets
// the next one go on. It is not recursive (a thread that holds it and asks
// again waits for ever) and never throws.
class JobLock {
public:
    JobLock();
    ~JobLock();
    JobLock(const JobLock&) = delete;
    JobLock& operator=(const JobLock&) = delete;
};

}  // namespace rovezizi

#endif
