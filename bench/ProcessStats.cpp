#include "ProcessStats.h"

#include <ctime>

#ifdef __linux__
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

std::optional<std::int64_t> ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            std::istringstream fields(line.substr(6));
            std::int64_t kib = 0;
            if (fields >> kib) {
                return kib;
            }
        }
    }
    return std::nullopt;
}

#else

std::optional<std::int64_t> ResidentKiB() {
    return std::nullopt;
}

#endif

} // namespace tikora::bench
