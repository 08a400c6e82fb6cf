// Small statistics and table printing shared by the benchmark programs.
//
// Only summaries of samples already taken; nothing here measures anything.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace tikora::bench {

struct Spread {
    double Min = 0;
    double Median = 0;
    double Max = 0;
};

// Min, median and max of the samples, in milliseconds.
inline Spread SpreadMs(std::vector<std::chrono::nanoseconds> samples) {
    if (samples.empty()) {
        return {};
    }
    std::sort(samples.begin(), samples.end());
    const auto ms = [](std::chrono::nanoseconds d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    return {ms(samples.front()), ms(samples[samples.size() / 2]), ms(samples.back())};
}

inline void PrintSpread(const std::string& what, const Spread& spread) {
    std::printf("  %-34s min %9.3f  median %9.3f  max %9.3f ms\n", what.c_str(), spread.Min,
                spread.Median, spread.Max);
}

} // namespace tikora::bench
