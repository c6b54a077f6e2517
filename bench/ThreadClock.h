#pragma once
// The CPU time this thread has used, in seconds: what a piece of work costs, whatever else the
// machine runs at the same time.

#include <time.h>

namespace bench {

inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1.0e-9 * static_cast<double>(now.tv_nsec);
}

}  // namespace bench
