// The unbiased interrupt time: Windows' time since boot less the time spent
// asleep or hibernating. The performance counter, which std::steady_clock
// reads, counts those too.
//
// QueryUnbiasedInterruptTimePrecise (Windows 10 on) reads it to the
// performance counter's precision. It is looked up at run time, so that the
// program still starts where it is missing (Wine 8 lacks it), and then reads
// QueryUnbiasedInterruptTime instead, the same time in the system timer's
// steps of about 16 ms: each tick may then fall up to a step off its time,
// and the ticks still add up to the time elapsed.
#include "timer/MonotonicClock.h"

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <windows.h>

namespace tikora {
namespace {

using ReadUnbiasedTime = VOID(WINAPI*)(PULONGLONG);

// Looked up in modules every process has loaded; nothing is loaded from disk.
ReadUnbiasedTime PreciseUnbiasedTime() {
    for (const wchar_t* module : {L"kernelbase.dll", L"kernel32.dll"}) {
        if (HMODULE handle = GetModuleHandleW(module); handle != nullptr) {
            if (FARPROC read = GetProcAddress(handle, "QueryUnbiasedInterruptTimePrecise")) {
                return std::bit_cast<ReadUnbiasedTime>(read);
            }
        }
    }
    return nullptr;
}

class UnbiasedInterruptClock final : public MonotonicClock {
public:
    std::chrono::nanoseconds Now() const override {
        ULONGLONG hundredNanoseconds = 0;
        if (precise_ != nullptr) {
            precise_(&hundredNanoseconds);
        } else {
            QueryUnbiasedInterruptTime(&hundredNanoseconds);
        }
        return std::chrono::nanoseconds{static_cast<std::int64_t>(hundredNanoseconds) * 100};
    }
    bool IsPrecise() const { return precise_ != nullptr; }

private:
    const ReadUnbiasedTime precise_ = PreciseUnbiasedTime();
};

const UnbiasedInterruptClock& TheClock() {
    static const UnbiasedInterruptClock clock;
    return clock;
}

} // namespace

const MonotonicClock& SystemClock() {
    return TheClock();
}

const char* SystemClockSource() {
    return TheClock().IsPrecise() ? "QueryUnbiasedInterruptTimePrecise"
                                  : "QueryUnbiasedInterruptTime";
}

} // namespace tikora
