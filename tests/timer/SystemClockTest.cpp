// The program's clock is the system's clock that leaves out the time asleep:
// each reading lies between two direct calls of the system function it names,
// so it is that function and no other (not the performance counter behind
// std::steady_clock on Windows, which counts sleep).
#include "timer/MonotonicClock.h"

#include <bit>
#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <time.h>
#endif

namespace tikora {
namespace {

using std::chrono::nanoseconds;

#ifdef _WIN32
using ReadUnbiasedTime = VOID(WINAPI*)(PULONGLONG);

// The precise form where the system has it, as a player's Windows 10 or 11.
ReadUnbiasedTime ExportedPrecise() {
    FARPROC read =
        GetProcAddress(GetModuleHandleW(L"kernelbase.dll"), "QueryUnbiasedInterruptTimePrecise");
    return std::bit_cast<ReadUnbiasedTime>(read);
}

nanoseconds Direct() {
    ULONGLONG units = 0;
    if (ReadUnbiasedTime precise = ExportedPrecise()) {
        precise(&units);
    } else {
        QueryUnbiasedInterruptTime(&units);
    }
    return nanoseconds{static_cast<std::int64_t>(units) * 100};
}

std::string ExpectedSource() {
    return ExportedPrecise() != nullptr ? "QueryUnbiasedInterruptTimePrecise"
                                        : "QueryUnbiasedInterruptTime";
}
#else
nanoseconds Direct() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::chrono::seconds{now.tv_sec} + nanoseconds{now.tv_nsec};
}

std::string ExpectedSource() {
    return "CLOCK_MONOTONIC";
}
#endif

TEST(SystemClock, ReadsTheSystemsClockThatLeavesOutSleep) {
    std::cout << "system clock: " << SystemClockSource() << '\n';
    EXPECT_EQ(SystemClockSource(), ExpectedSource());
    for (int i = 0; i < 1000; ++i) {
        const nanoseconds before = Direct();
        const nanoseconds now = SystemClock().Now();
        const nanoseconds after = Direct();
        ASSERT_LE(before, now) << "reading " << i;
        ASSERT_LE(now, after) << "reading " << i;
    }
}

TEST(SystemClock, NeverGoesBack) {
    nanoseconds last = SystemClock().Now();
    for (int i = 0; i < 100'000; ++i) {
        const nanoseconds now = SystemClock().Now();
        ASSERT_GE(now, last) << "reading " << i;
        last = now;
    }
}

} // namespace
} // namespace tikora
