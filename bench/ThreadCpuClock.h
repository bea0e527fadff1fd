#pragma once

#include <ctime>

namespace bench {

// CPU seconds the calling thread has used. Render benchmarks set it beside the whole process's
// CPU time: the driver rasterises on threads of its own, and the frame waits for whichever of
// the two takes longer.
inline double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace bench
