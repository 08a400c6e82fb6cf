/*
 * Reads the process's own CPU time, resident memory and thread wake-ups for the benchmarks. The
 * last two come from Linux's /proc text files through one line reader, and on other platforms both
 * give an empty result.
 */
#include "ProcessStats.h"

#include <ctime>

#ifdef __linux__
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#endif

namespace tikora::bench {

std::chrono::nanoseconds ProcessCpuTime() {
    const std::clock_t ticks = std::clock();
    const auto seconds = static_cast<double>(ticks) / CLOCKS_PER_SEC;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(seconds));
}

#ifdef __linux__

namespace {

// The number after "name:" in a /proc status file.
std::optional<std::int64_t> StatusField(const std::filesystem::path& file,
                                        const std::string& name) {
    // A file that cannot be opened yields no lines, so it ends as nothing, like a missing field.
    std::ifstream status(file);
    std::string line;
    while (std::getline(status, line)) {
        // Matches at the line's start only, so "voluntary_ctxt_switches:" does not pick up the
        // "nonvoluntary_ctxt_switches:" line.
        if (line.rfind(name, 0) == 0) {
            std::istringstream fields(line.substr(name.size()));
            std::int64_t value = 0;
            if (fields >> value) {
                return value;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::int64_t> ResidentKiB() {
    return StatusField("/proc/self/status", "VmRSS:");
}

// Each thread counts its own; a thread that ended takes its count along.
std::optional<std::int64_t> WakeUps() {
    std::int64_t total = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        // A thread may end between being listed and being read; its file then gives nothing and
        // adds 0.
        total += StatusField(task.path() / "status", "voluntary_ctxt_switches:").value_or(0);
    }
    if (error) {
        return std::nullopt;
    }
    return total;
}

#else

std::optional<std::int64_t> ResidentKiB() {
    return std::nullopt;
}

std::optional<std::int64_t> WakeUps() {
    return std::nullopt;
}

#endif

} // namespace tikora::bench
