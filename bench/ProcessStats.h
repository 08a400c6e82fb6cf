// What the benchmarks read about their own process: CPU time and resident
// memory. Resident memory comes from the platform and may be unknown.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace tikora::bench {

// CPU time used by the whole process so far, all threads.
std::chrono::nanoseconds ProcessCpuTime();

// Resident set size (VmRSS) in KiB; empty where the platform does not tell.
std::optional<std::int64_t> ResidentKiB();

// Times any thread of the process went to sleep and was woken, so far
// (voluntary context switches); empty where the platform does not tell.
std::optional<std::int64_t> WakeUps();

} // namespace tikora::bench
