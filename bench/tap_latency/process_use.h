#pragma once
// What a running process costs, read from /proc: processor time, and memory split into what it
// owns (anonymous) and what the system's OpenGL driver's libraries bring (file-backed).

#include <sys/types.h>

#include <cstdint>

namespace bench {

// User plus system time so far, in seconds.
double cpuSeconds(pid_t pid);

struct Memory {
    std::int64_t residentKiB = 0;    // everything resident
    std::int64_t anonymousKiB = 0;   // the memory the game owns
    std::int64_t driverFileKiB = 0;  // resident pages of the driver's libraries
};
Memory memoryOf(pid_t pid);

}  // namespace bench
