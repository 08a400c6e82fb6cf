// The clock state and the run flags: plain data, changed only by ClockEngine.
#pragma once

#include <array>
#include <cstdint>

namespace tikora {

// Side index of every two-element array of the clock.
inline constexpr std::uint16_t White = 0;
inline constexpr std::uint16_t Black = 1;

// Time is counted in tenths of a second: one timer tick is one tenth.
inline constexpr std::int32_t TenthsPerMinute = 600;
inline constexpr std::int32_t TenthsPerSecond = 10;

// Ticks during which a switch is ignored after an accepted one.
inline constexpr std::uint16_t SwitchGuardTicks = 10;

struct ClockState {
    std::array<std::int32_t, 2> TimeLeft{}; // tenths of a second, indexed by side
    std::uint16_t SideToMove = White;       // whose clock runs
    std::uint16_t MoveCount = 0;            // full moves completed (White then Black)
    std::uint16_t SwitchGuard = 0;          // ticks left during which a switch is ignored
};

struct RunFlags {
    bool Stopped = false;
    bool Paused = false;
};

enum class RunState { Stopped, Running, Paused };

constexpr RunState RunStateOf(RunFlags flags) {
    if (flags.Stopped) {
        return RunState::Stopped;
    }
    return flags.Paused ? RunState::Paused : RunState::Running;
}

} // namespace tikora
