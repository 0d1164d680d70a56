#pragma once
// ThreadCpuNs: the CPU time the calling thread has used, in nanoseconds, for
// benchmarks that time frames apart from the time other programs on a
// shared machine take.
#include <time.h>

namespace bench {

inline double ThreadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

}  // namespace bench
